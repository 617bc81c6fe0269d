// The colouring panel: its item in Strumenti → Colorazione and the window it opens.

#include "main_window_tools.h"

#include "colouring_window.h"
#include "command_wiring.h"
#include "tool_host.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildColouringActions()
{
    colouringPanelAction
        = addCommand(host_, colouringMenu, tr("&Pannello di colorazione..."), this, &MainWindowTools::openColouring);
    colouringPanelAction->setObjectName(QStringLiteral("Pannello_di_colorazione"));
}

void MainWindowTools::openColouring()
{
    if (!colouringPanel_)
        colouringPanel_ = new ColouringWindow(colouring_, platform_);
    colouringPanel_->showPanel();
}

ColouringWindow* MainWindowTools::colouringWindow() const { return colouringPanel_; }

} // namespace sfumatrix

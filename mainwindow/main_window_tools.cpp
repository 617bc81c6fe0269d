// The tools' menus built in the order the bar shows them, and the windows they opened closed with the main window.

#include "main_window_tools.h"

#include "analysis_window.h"
#include "colouring_window.h"
#include "exr_window.h"
#include "fractal_preview.h"
#include "library_window.h"
#include "strip_window.h"
#include "tool_host.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sfumatrix {

// Each build call adds its items in turn, so the order of the calls here is the order in which the
// bar and menus show them.
MainWindowTools::MainWindowTools(ToolHost& host, PaletteState& state, Platform& platform, Dialogs& dialogs,
                                 QAction* beforeMenu)
    : host_(host), state_(state), platform_(platform), dialogs_(dialogs)
{
    buildKeyMarkers();
    buildEditMenu(beforeMenu);
    toolsMenu = host_.mainWindow().menuBar()->addMenu(tr("S&trumenti"));
    toolsMenu->setObjectName(QStringLiteral("Strumenti"));
    buildKeyPositionTools();
    buildExchangeTools();
    buildDesignTools();
    buildPreviewActions();
    buildLibraryActions();
    buildAnalysisActions();
    buildStripActions();
    buildLanguageMenu();
    // Colorazione is made after the other Strumenti items, so it is the last of them.
    colouringMenu = toolsMenu->addMenu(tr("C&olorazione"));
    colouringMenu->setObjectName(QStringLiteral("Colorazione"));
    buildColouringActions();
    buildExrActions();
}

// The windows are held by QPointer, which turns null once a window is destroyed elsewhere, so only
// windows still alive are deleted.
MainWindowTools::~MainWindowTools()
{
    if (preview_)
        delete preview_;
    if (library_)
        delete library_;
    if (analysis_)
        delete analysis_;
    if (colouringPanel_)
        delete colouringPanel_;
    if (exr_)
        delete exr_;
    if (strip_)
        delete strip_;
}

// Windows never opened, or already destroyed, are skipped through their null QPointer.
void MainWindowTools::closeWindows()
{
    if (preview_)
        preview_->close();
    if (library_)
        library_->close();
    if (analysis_)
        analysis_->close();
    if (colouringPanel_)
        colouringPanel_->close();
    if (exr_)
        exr_->close();
    if (strip_)
        strip_->close();
}

} // namespace sfumatrix

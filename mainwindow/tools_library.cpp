// "Raccolta di mappe": its item in the Strumenti menu, the window's trials
// and choices, and the favourites on Ctrl+1..9.

#include "main_window_tools.h"

#include "command_wiring.h"
#include "favourites.h"
#include "library_window.h"
#include "platform.h"
#include "tool_host.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildLibraryActions()
{
    libraryAction = addCommand(host_, toolsMenu, tr("&Raccolta di mappe..."), this, &MainWindowTools::openLibrary);
    libraryAction->setObjectName(QStringLiteral("Raccolta_mappe"));
    libraryAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    QMainWindow& window = host_.mainWindow();
    for (int number = 1; number <= 9; ++number) {
        auto* favourite = new QAction(&window);
        favourite->setObjectName(QStringLiteral("Preferito_%1").arg(number));
        favourite->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + number)));
        connect(favourite, &QAction::triggered, this, [this, number] { useFavourite(number); });
        window.addAction(favourite);
    }
}

void MainWindowTools::openLibrary()
{
    if (!library_) {
        library_ = new LibraryWindow(platform_);
        connect(library_, &LibraryWindow::trialRequested, this,
                [this](const MapTableType& map) { host_.showTrial(map); });
        connect(library_, &LibraryWindow::trialEnded, this, [this] { host_.endTrial(); });
        connect(library_, &LibraryWindow::applyRequested, this, [this](const MapTableType& map, const QString& path) {
            useLibraryMap(map, path, tr("uso di una mappa della raccolta"));
        });
    }
    library_->showLibrary();
}

LibraryWindow* MainWindowTools::libraryWindow() const { return library_; }

void MainWindowTools::useLibraryMap(const MapTableType& map, const QString& path, const QString& stepName)
{
    if (!host_.commandRunning()) {
        host_.runCommand([=, this] { useLibraryMap(map, path, stepName); });
        return;
    }
    // Carica is disabled once the palette holds a generated or loaded map: that map would be lost.
    if (!host_.loadAllowed()
        && platform_.messageBox(Confirmation(
               tr("La mappa attuale sarà sostituita da \"%1\". Continuare?").arg(QFileInfo(path).fileName())))
               != MsgButton::Yes)
        return;
    host_.applyMap(map, stepName);
    host_.mainWindow().setWindowTitle(QStringLiteral("Sfumatrix - ") + path);
}

void MainWindowTools::useFavourite(int number)
{
    if (!host_.commandRunning()) {
        host_.runCommand([=, this] { useFavourite(number); });
        return;
    }
    const FavouriteMap favourite = ReadFavourite(platform_, number);
    if (!favourite.refusal.isEmpty()) {
        platform_.messageBox(Refusal(favourite.refusal));
        return;
    }
    useLibraryMap(favourite.entry.map, QString::fromStdString(favourite.entry.path),
                  tr("mappa dai preferiti"));
}

} // namespace sfumatrix

// "Raccolta di mappe": its item in the Strumenti menu, the window's trials
// and choices, and the favourites on Ctrl+1..9.

#include "form1.h"

#include "favourites.h"
#include "library_window.h"
#include "platform.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace sfumatrix {

// The Ctrl+L item goes into Strumenti. The nine favourite actions are in no menu and are added to
// the window itself, so their shortcuts work while it has focus.
void Form1::buildLibraryActions()
{
    // Wrapped in runCommand so that a click arriving while another command is at work waits for
    // that command to finish.
    Raccolta_mappe = Strumenti->addAction(tr("&Raccolta di mappe..."), this,
                                          [this] { runCommand([this] { Raccolta_mappe_Click(); }); });
    Raccolta_mappe->setObjectName(QStringLiteral("Raccolta_mappe"));
    Raccolta_mappe->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    for (int number = 1; number <= 9; ++number) {
        auto* favourite = new QAction(this);
        favourite->setObjectName(QStringLiteral("Preferito_%1").arg(number));
        // Qt's digit keys are consecutive, so number 3 gives Qt::Key_3 and the shortcut Ctrl+3.
        favourite->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_0 + number)));
        connect(favourite, &QAction::triggered, this, [this, number] { useFavourite(number); });
        addAction(favourite);
    }
}

void Form1::Raccolta_mappe_Click()
{
    // The window is made and connected on the first click only; later clicks just show it again.
    if (!library_) {
        library_ = new LibraryWindow(platform_);
        connect(library_, &LibraryWindow::trialRequested, this, &Form1::showTrial);
        connect(library_, &LibraryWindow::trialEnded, this, &Form1::endTrial);
        connect(library_, &LibraryWindow::applyRequested, this, [this](const MapTableType& map, const QString& path) {
            useLibraryMap(map, path, tr("uso di una mappa della raccolta"));
        });
    }
    library_->showLibrary();
}

LibraryWindow* Form1::libraryWindow() const { return library_; }

void Form1::useLibraryMap(const MapTableType& map, const QString& path, const QString& stepName)
{
    // When called from outside a command, it runs itself again as one, so the change is recorded
    // as a single step.
    if (!commandRunning_) {
        runCommand([=, this] { useLibraryMap(map, path, stepName); });
        return;
    }
    // Carica is disabled once the palette holds a generated or loaded map: that map would be lost.
    if (!Carica->isEnabled()
        && platform_.messageBox(Confirmation(
               tr("La mappa attuale sarà sostituita da \"%1\". Continuare?").arg(QFileInfo(path).fileName())))
               != MsgButton::Yes)
        return;
    applyMap(map, stepName);
    setWindowTitle(QStringLiteral("Sfumatrix - ") + path);
}

void Form1::useFavourite(int number)
{
    if (!commandRunning_) {
        runCommand([=, this] { useFavourite(number); });
        return;
    }
    // A non-empty refusal means the favourite cannot be used: its text is shown and the palette is
    // left as it is.
    const FavouriteMap favourite = ReadFavourite(platform_, number);
    if (!favourite.refusal.isEmpty()) {
        platform_.messageBox(Refusal(favourite.refusal));
        return;
    }
    // Going through useLibraryMap means a favourite asks the same confirmation before replacing a
    // map.
    useLibraryMap(favourite.entry.map, QString::fromStdString(favourite.entry.path),
                  tr("mappa dai preferiti"));
}

} // namespace sfumatrix

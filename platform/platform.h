#pragma once

// The seam between the windows and the desktop, and the plain values that cross it.

#include "message_box.h"
#include "progress_run.h"

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace sfumatrix {

// One choice of a file dialog's filter list: "Files mappe (*.MAP)" and "*.MAP".
struct FileFilter {
    QString description;
    QString pattern;
};

struct ScreenMetrics {
    QRect geometry;  // in device-independent pixels
    QRect available; // without panels and task bars
    double devicePixelRatio = 1.0;

    // The screen's width in physical pixels.
    int widthInPixels() const;
    // Where a window of this outer size stands centred on the screen.
    QPoint centredTopLeft(QSize outer) const;
    // A window's outer rectangle moved, and made smaller where it must, to
    // lie within the available area; never smaller than `smallest`, which
    // then keeps its top left corner on the screen.
    QRect fitted(QRect outer, QSize smallest) const;
    // The window manager's frame around the main window (none where unknown).
    QMargins frame;
    // Frames a second the screen shows (what colour cycling ticks at).
    double refreshRate = 60.0;
};

// What the printer was asked to print, and how it went.
struct PrintOutcome {
    bool ok = true;
    QString reason; // short Italian reason on failure
};

// The one seam through which the windows reach the desktop: its file, folder
// and colour dialogs, message boxes, the printer, the screen, the event loop
// and the program's folders (the program's own dialogs are Dialogs').
// The real implementation sits on Qt; tests answer through a scripted one.
class Platform {
public:
    virtual ~Platform() = default;

    // Modal; returns the button pressed.
    virtual MsgButton messageBox(const MessageBoxRequest& request) = 0;

    // Modal colour picker opening on the colour last chosen in it during the
    // run; a 0x00BBGGRR value, or nothing when cancelled.
    virtual std::optional<std::uint32_t> pickColor() = 0;

    // Modal file dialogs, the first filter selected; the chosen full path, or
    // nothing when cancelled. Saving asks nothing about an existing file and
    // adds no extension.
    virtual std::optional<QString> openFileName(const QList<FileFilter>& filters) = 0;
    virtual std::optional<QString> saveFileName(const QList<FileFilter>& filters) = 0;
    // Modal folder dialog; the chosen folder, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder() = 0;

    // Processes the events already waiting, once. Input events stay queued,
    // so no other command can start in the middle of the caller's.
    virtual void processPendingEvents() = 0;

    // Prints text on the default printer in the given font; each line break
    // starts a new line and a long text continues on new pages. The job is
    // handed to the printer before this returns.
    virtual PrintOutcome printText(const QString& fontName, double pointSize, const QString& text) = 0;

    virtual ScreenMetrics screen() const = 0;
    // The screen the main window stands on, where the program's other
    // windows open too.
    virtual ScreenMetrics mainWindowScreen() const { return screen(); }

    // While one lives, dialogs and progress windows open over `window`, the
    // one the user works in, instead of over the main window.
    class DialogOwner {
    public:
        DialogOwner(Platform& platform, QWidget* window);
        ~DialogOwner();
        DialogOwner(const DialogOwner&) = delete;
        DialogOwner& operator=(const DialogOwner&) = delete;

    private:
        Platform& platform_;
        QPointer<QWidget> previous_;
    };

    // The folder that holds the running program (help.txt lives there).
    virtual QString programFolder() const = 0;

    // The user's own data folder for the program (it may not exist yet), or
    // nothing where the desktop gives none.
    virtual QString userDataFolder() const = 0;

    // Whether the program may create and replace files in this folder.
    virtual bool canWriteIn(const QString& folder) const = 0;

    // Where FILE.TXT lives: the program's folder whenever the program can
    // write there; otherwise (installed for all users, say) the user's data
    // folder, created when missing. The load writes it there and printing
    // reads it from there.
    QString traceFolder() const;

    // Shows that a long command is at work (a busy cursor), or that it is done.
    virtual void showBusy(bool busy) = 0;

    // Long work that the user can follow and stop (see RunWithProgress):
    // what `work` returns, false when it stopped on "Annulla".
    virtual bool runWithProgress(const QString& label, int total, const ProgressWork& work) = 0;

    // Ends the program once the caller returns to the event loop.
    virtual void endProgram() = 0;

    // Yes-or-no choices the user expects to find again in the next run.
    virtual bool readFlag(const QString& key, bool fallback) const = 0;
    virtual void writeFlag(const QString& key, bool value) = 0;
    // Lists the user expects to find again (recent folders, favourites).
    virtual QStringList readStrings(const QString& key) const = 0;
    virtual void writeStrings(const QString& key, const QStringList& values) = 0;

protected:
    // The window a DialogOwner names, if any.
    QWidget* dialogOwner() const { return dialogOwner_; }

private:
    QPointer<QWidget> dialogOwner_;
};

// The Italian filter list of the .map dialogs.
QList<FileFilter> MapFileFilters();

} // namespace sfumatrix

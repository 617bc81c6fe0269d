// Map files that reach the window from outside: named on the command line (as
// the file manager starts the program for a .map file) or dropped on it.

#include "form1.h"

#include "platform.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace sfumatrix {

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

void Form1::openMapFiles(const QStringList& paths)
{
    for (const QString& path : paths)
        runCommand([this, path] { openMapFile(path); });
}

// The same rule as "&Carica file *.map": a load only while the button is
// enabled, that is after start-up or a reset and before any generation or
// load. Then the path stands for the open dialog's answer.
void Form1::openMapFile(const QString& path)
{
    if (!Command6->isEnabled()) {
        platform_.messageBox(Refusal(tr("Il file %1 non viene caricato: è già stato caricato un file o "
                                                    "generata una mappa.\nPer caricare un altro file usare prima "
                                                    "\"Resetta\".")
                                         .arg(path)));
        return;
    }
    loadMapFile(path);
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    // Where a load is not allowed a drop is not taken at all.
    if (Command6->isEnabled() && !LocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFiles(event->mimeData());
    if (!Command6->isEnabled() || paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Loaded once the drag is over, so that its source is not kept waiting
    // on the load's message boxes.
    QTimer::singleShot(0, this, [this, paths] { openMapFiles(paths); });
}

} // namespace sfumatrix

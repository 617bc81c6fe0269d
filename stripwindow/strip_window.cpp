/*
 * Builds the strip editor window: a hint, the entry strip stacked right over the key handles, a
 * status line for the current key, and a Close button. Requests from the strip and the handles are
 * passed on unchanged as the window's own signals. The owner edits the key list and calls
 * showKeys, which refreshes the strip, the handles and the status line. Undo and redo shortcuts go
 * to the owner's history. The window's place is restored on its first showing and saved on each
 * close.
 */
#include "strip_window.h"

#include "entry_strip.h"
#include "key_handles.h"
#include "platform.h"
#include "window_place.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace sfumatrix {

namespace {

// The settings key under which the window's place is both restored and remembered.
const QString kPlaceKey = QStringLiteral("EditorStriscia/geometria");

} // namespace

StripWindow::StripWindow(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform)
{
    setObjectName(QStringLiteral("EditorStriscia"));
    setWindowTitle(tr("Editor a striscia"));
    setAccessibleName(tr("Editor a striscia"));
    // Closing only hides the window, so the same object and its widgets come back with showStrip.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    auto* hint = new QLabel(tr("Trascinare i colori chiave per spostarli, fuori dalla striscia per eliminarli; "
                               "doppio clic sulla striscia per aggiungerne uno, su un colore chiave per cambiarlo."),
                            content);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // The strip and the handles meet, so that each arrow points at its entry.
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    Strip = new EntryStrip(content);
    Strip->setObjectName(QStringLiteral("Striscia"));
    Handles = new KeyHandles(content);
    Handles->setObjectName(QStringLiteral("ColoriChiave"));
    pair->addWidget(Strip, 1);
    pair->addWidget(Handles);
    layout->addLayout(pair, 1);
    Status = new QLabel(content);
    Status->setObjectName(QStringLiteral("StatoStriscia"));
    Status->setAccessibleName(tr("Colore chiave corrente"));
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Status->setWordWrap(true); // a long line wraps rather than widening the window past a small screen
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Status, 1);
    Close = new QPushButton(tr("&Chiudi"), content);
    bottom->addWidget(Close);
    layout->addLayout(bottom);
    setCentralWidget(content);
    // The window can't get narrower than the strip's scale needs plus the layout's left margin
    // counted on both sides.
    setMinimumWidth(EntryScale::minimumWidth() + 2 * layout->contentsMargins().left());

    connect(Close, &QPushButton::clicked, this, &QWidget::close);
    connect(Strip, &EntryStrip::addRequested, this, &StripWindow::addRequested);
    // A double-click on the strip and one on the empty handle row both become the same
    // addRequested.
    connect(Handles, &KeyHandles::addRequested, this, &StripWindow::addRequested);
    connect(Handles, &KeyHandles::moveRequested, this, &StripWindow::moveRequested);
    connect(Handles, &KeyHandles::removeRequested, this, &StripWindow::removeRequested);
    connect(Handles, &KeyHandles::colourRequested, this, &StripWindow::colourRequested);
    connect(Handles, &KeyHandles::insertRequested, this, &StripWindow::insertRequested);
    // The status line follows every change of the current key or of what it shows.
    connect(Handles, &KeyHandles::currentChanged, this, &StripWindow::describeCurrent);
    // The segment's own menu comes with the segments' kinds; until then it offers nothing.

    // The main window's history, from here too.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &StripWindow::undoRequested);
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        auto* redo = new QShortcut(keys, this);
        connect(redo, &QShortcut::activated, this, &StripWindow::redoRequested);
    }
    // Fills the status line before any keys arrive; with an empty list it asks for at least two
    // keys.
    describeCurrent();
}

void StripWindow::showStrip()
{
    // Only the first showing passes the saved place and the 780 x 220 size to PlaceWindow; later
    // showings leave the window where the user left it.
    if (!placed_) {
        placed_ = true;
        PlaceWindow(*this, platform_.mainWindowScreen(), QSize(780, 220), kPlaceKey);
    }
    show();
    raise();
    activateWindow();
    // Focus goes to the handles, so Tab, the arrows and the other keys act on the keys at once.
    Handles->setFocus(Qt::OtherFocusReason);
}

void StripWindow::showKeys(const std::optional<MapTableType>& map, std::vector<PositionedKey> keys, bool even)
{
    even_ = even;
    Strip->setMap(map);
    Handles->setKeys(std::move(keys));
    describeCurrent();
}

void StripWindow::selectKey(int key) { Handles->selectKey(key); }

void StripWindow::describeCurrent()
{
    const int key = Handles->currentKey();
    // showKeys gets an empty list while the key list has fewer than two keys, so there is no
    // current key to describe.
    if (Handles->keys().empty()) {
        Status->setText(tr("Servono almeno due colori chiave."));
        return;
    }
    QString text = Handles->describe(key);
    // even_ is set by the last showKeys and is added as a note after the key's description.
    if (even_)
        text += tr(" (colori chiave a distanze uniformi: la prima modifica li fissa alle loro voci)");
    Status->setText(text);
}

void StripWindow::closeEvent(QCloseEvent* event)
{
    // Every close goes through here, whether from Esc, the Close button or the title bar, so the
    // place is always saved.
    RememberPlace(*this, kPlaceKey);
    QWidget::closeEvent(event);
}

void StripWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window, as in every dialog, when no control took it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Esc closes the window; with any modifier the key goes on to QMainWindow.
        close();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

} // namespace sfumatrix

// The main window's controls and menus: positions in pixels at 96 DPI
// (Qt's device-independent pixels), relative to each control's container.

#include "form1.h"

#include "command_wiring.h"
#include "form2.h"
#include "list_box.h"
#include "main_window_tools.h"
#include "panel_3d.h"
#include "picture_box.h"
#include "platform.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace sfumatrix {

namespace {

// The client area, below the menu bar; the menu bar's height is added when the window's size is
// fixed.
constexpr int kClientWidth = 627;
constexpr int kClientHeight = 417;

template <typename Control>
Control* Place(Control* control, int left, int top, int width, int height)
{
    // Returns the control it is given, so a control can be made and placed in one expression.
    control->setGeometry(left, top, width, height);
    return control;
}

QGroupBox* MakeFrame(QWidget* container, const QString& caption, int left, int top, int width, int height)
{
    return Place(new QGroupBox(caption, container), left, top, width, height);
}

QPushButton* MakeButton(QWidget* container, const QString& caption, const QString& tooltip, int left,
                        int top, int width, int height)
{
    auto* button = Place(new QPushButton(caption, container), left, top, width, height);
    // Buttons do not become the default button when they take focus, so Enter does not press
    // whichever button has focus.
    button->setAutoDefault(false);
    if (!tooltip.isEmpty())
        button->setToolTip(tooltip);
    return button;
}

// A caption a little wider than its fixed place is set a little tighter.
void FitCaption(QAbstractButton* control)
{
    QFont font = control->font();
    // Letter spacing is lowered one percent at a time, from 99 down to 90, and stops as soon as
    // the caption's preferred width fits. A caption that fits at 97 gets 99, 98 and 97 in turn.
    // One still too wide at 90 stays at 90.
    for (int spacing = 99; spacing >= 90 && control->sizeHint().width() > control->width(); --spacing) {
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
        control->setFont(font);
    }
}

} // namespace

Form1::Form1(PaletteState& state, Platform& platform, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Dialog), state_(state), platform_(platform), dialogs_(dialogs)
{
    // A fixed-size dialog-style window: a close box, no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Sfumatrix"));
    QIcon icon;
    // One icon with four sizes from the program's resources; the platform picks the size it needs.
    for (int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/sfumatrix/sfumatrix-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // A small dialog font of the width the fixed layout was drawn for, so
    // that every caption fits: Liberation Sans (metrics of Arial) where it is
    // installed, else the platform's own face.
    QFont dialogFont = font();
    if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")))
        dialogFont.setFamily(QStringLiteral("Liberation Sans"));
    // Set before any control is built, so that every control takes this font.
    dialogFont.setPointSizeF(8.25);
    setFont(dialogFont);
    buildControls();
    buildMenus();
    // Only these two captions are fitted. This comes after the controls and menus exist, since it
    // measures each control's final font against its fixed width.
    for (QAbstractButton* control : {static_cast<QAbstractButton*>(Check1), static_cast<QAbstractButton*>(Option2)})
        FitCaption(control);
    // The height is the client height plus the menu bar's preferred height, so the client keeps
    // its full 417 pixels.
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    setAcceptDrops(true); // a .map file dropped on the window loads it
}

Form1::~Form1()
{
    // The information window, if one was made, is deleted with this window.
    if (form2_)
        delete form2_;
}

void Form1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Each control's position is relative to the frame or widget given as its container.
    Frame4 = MakeFrame(client, tr("Funzioni"), 8, 8, 281, 225);
    Command4 = MakeButton(Frame4, tr("&Resetta"),
                          tr("Inizializza il programma e lo predispone al caricamento di un nuovo file *.map"),
                          16, 16, 129, 33);
    Command6 = MakeButton(Frame4, tr("&Carica file *.map"),
                          tr("Apre la finestra per il caricamento di un file *.map"), 152, 16, 121, 33);
    Command2 = MakeButton(Frame4, tr("&Genera il file *.map"),
                          tr("Genera il file *.map in base all'elenco di colori selezionati"), 16, 56,
                          129, 33);
    Command3 = MakeButton(Frame4, tr("&Salva il file *.map"),
                          tr("Apre la finestra per il salvataggio del file *.map in uso"), 152, 56, 121,
                          33);
    Check1 = Place(new QCheckBox(tr("&Aggiorna la barra colori ad ogni selezione colore"), Frame4), 16,
                   104, 249, 17);
    Check1->setToolTip(tr(
        "Aggiorna automaticamente la BARRA COLORI ad ogni modifica apportata all'elenco di colori selezionati"));
    Frame5 = MakeFrame(Frame4, tr("Funzioni relative alle celle"), 8, 128, 265, 89);
    Option3 = Place(new QRadioButton(tr("&Modifica la cella selezionata"), Frame5), 16, 16, 233, 17);
    Option2 = Place(new QRadioButton(tr("I&nserisci una nuova cella shiftando le altre"), Frame5), 16,
                    32, 225, 25);
    Option1 = Place(new QRadioButton(tr("&Elimina la cella selezionata"), Frame5), 16, 56, 185, 25);

    Frame2 = MakeFrame(client, tr("Elenco completo dei colori selezionati"), 8, 240, 281, 161);
    List1 = Place(new ListBox(Frame2), 8, 16, 265, 134);
    List1->setToolTip(
        tr("Elenco dei colori selezionati e visualizzazione del relativo file *.map generato"));
    List1->setAccessibleName(tr("Elenco completo dei colori selezionati"));

    Frame1 = MakeFrame(client, tr("Barra Colori"), 296, 8, 81, 393);
    Command7 = MakeButton(Frame1, tr("&Aggiorna"), tr("Aggiorna la BARRA COLORI"), 8, 16, 65,
                          25);
    // The colour bar is built with 0 as its number, while the key cells below are numbered from 1.
    Picture2 = Place(new PictureBox(0, Frame1), 8, 48, 65, 337);
    Picture2->setToolTip(tr("Visualizza la sfumatura di colori relativa al file *.map"));
    Picture2->setAccessibleName(tr("Barra Colori"));
    Picture2->setAccessibleDescription(tr("Vuota"));

    Frame3 = MakeFrame(client, tr("Elenco dei primi colori selezionati"), 384, 8, 233, 393);
    for (int k = 1; k <= kCells; ++k) {
        // Seven cells to a row, 32 pixels apart, each 25 pixels square. Cell 9 is column 1, row 1,
        // at left 8 + 32 = 40 and top 16 + 32 = 48.
        const int column = (k - 1) % 7;
        const int row = (k - 1) / 7;
        auto* cell = Place(new PictureBox(k, Frame3), 8 + 32 * column, 16 + 32 * row, 25, 25);
        cell->setAccessibleName(tr("Cella %1").arg(k));
        // Each cell starts described as 192 192 192, before any key colour is painted.
        cell->setAccessibleDescription(QStringLiteral("192 192 192"));
        // The cell's click carries its number to Picture1_Click.
        connectCommand(*this, cell, &PictureBox::clicked, this, &Form1::Picture1_Click);
        // cells_ is zero-based: cell k is stored at index k - 1.
        cells_[static_cast<std::size_t>(k - 1)] = cell;
    }
    SSPanel1 = Place(new Panel3D(Frame3), 16, 272, 201, 33);
    // No accessible name of its own: a screen reader then reads the count it shows.
    SSPanel1->setToolTip(tr("Visualizza il numero di colori selezionati"));
    Command1 = MakeButton(Frame3, tr("&Inserisci nuovo colore in testa"), QString(), 8, 312, 217, 33);
    Command5 = MakeButton(Frame3, tr("&Elimina ultimo colore"), QString(), 8, 352, 217, 33);

    connectCommand(*this, Command1, this, &Form1::Command1_Click);
    connectCommand(*this, Command2, this, &Form1::Command2_Click);
    connectCommand(*this, Command3, this, &Form1::Command3_Click);
    connectCommand(*this, Command4, this, &Form1::Command4_Click);
    connectCommand(*this, Command5, this, &Form1::Command5_Click);
    connectCommand(*this, Command6, this, &Form1::Command6_Click);
    connectCommand(*this, Command7, this, &Form1::Command7_Click);
    // Every change of the box switches auto-refresh: mouse, keyboard, or the
    // toggle action of assistive technology, which emits no click.
    // Auto-refresh is a setting, not a step: what it shows is undone with
    // the steps around it.
    connectCommand(*this, Check1, &QCheckBox::toggled, this, &Form1::Check1_Click, Recording::NoStep);
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&Funzioni"));
    file->setObjectName(QStringLiteral("File"));
    // The Funzioni menu runs the same kind of commands as the buttons in the Funzioni frame, each
    // through its own handler.
    Resetta = addCommand(*this, file, tr("&Resetta"), this, &Form1::Resetta_Click);
    Carica = addCommand(*this, file, tr("&Carica file *.map"), this, &Form1::Carica_Click);
    Genera = addCommand(*this, file, tr("&Genera il file *.map"), this, &Form1::Genera_Click);
    Salva = addCommand(*this, file, tr("&Salva il file *.map"), this, &Form1::Salva_Click);
    file->addSeparator()->setObjectName(QStringLiteral("Vuoto1"));
    Stampa_carica = addCommand(*this, file, tr("&Stampa file carica mappa"), this, &Form1::Stampa_carica_Click);
    file->addSeparator()->setObjectName(QStringLiteral("Vuoto2"));
    Uscita = addCommand(*this, file, tr("&Uscita dal programma"), this, &Form1::Uscita_Click);

    QMenu* info = menuBar()->addMenu(tr("&Informazioni"));
    info->setObjectName(QStringLiteral("Informazioni"));
    Info_programma = addCommand(*this, info, tr("&Informazioni sul programma"),
                                this, &Form1::Info_programma_Click);
    Versione = addCommand(*this, info, tr("&Versione"), this, &Form1::Versione_Click);

    // Modifica goes between the form's own two menus, Strumenti after them.
    tools_ = std::make_unique<MainWindowTools>(*this, state_, platform_, dialogs_, info->menuAction());
}

PictureBox* Form1::Picture1(int cell) const
{
    // Cell numbers are one-based. A number outside 1..kCells throws std::out_of_range instead of
    // indexing cells_.
    if (cell < 1 || cell > kCells)
        throw std::out_of_range("cell " + std::to_string(cell) + " outside 1..56");
    return cells_[static_cast<std::size_t>(cell - 1)];
}

Form2* Form1::infoWindow() const { return form2_; }

void Form1::closeEvent(QCloseEvent* event)
{
    // The close box asks nothing; the information window goes with the program.
    if (form2_)
        form2_->close();
    // The tool windows are closed too before the close is accepted.
    tools_->closeWindows();
    event->accept();
}

} // namespace sfumatrix

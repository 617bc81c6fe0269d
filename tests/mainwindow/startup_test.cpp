// Tests the main window as it starts: empty, every control, cell and menu in its place, sized and placed by the
// screen, and the program's folder made current.

#include "window_fixture.h"

#include "panel_3d.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include "list_box.h"
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace sfumatrix {
namespace {

using StartupTest = WindowTest;

TEST_F(StartupTest, PaletteAndWindowStartEmpty)
{
    // A NextKeyIndex of 1 means no key slot is filled yet, so the palette starts with no keys.
    EXPECT_EQ(state.NextKeyIndex, 1);
    EXPECT_EQ(state.MapGenerated, kFalse);
    EXPECT_EQ(state.AutoRefresh, kFalse);
    // The list holds only its heading, with one blank line above it and one below.
    EXPECT_EQ(listLines(), (std::vector<std::string>{"", " Elenco RGB dei colori selezionati", ""}));
    // Of the three cell modes, only Option3 starts chosen.
    EXPECT_TRUE(window->Option3->isChecked());
    EXPECT_FALSE(window->Option1->isChecked());
    EXPECT_FALSE(window->Option2->isChecked());
    EXPECT_FALSE(window->Check1->isChecked());
    EXPECT_EQ(panelText(), "");
    EXPECT_EQ(window->windowTitle(), "Sfumatrix");
    // findChildren reaches every push button under the window, so a button added later must also
    // start enabled; the streamed text names the button that fails.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    // Menu items are listed by name, so this check covers these eight actions only.
    for (QAction* item : {window->Resetta, window->Carica, window->Genera, window->Salva, window->Stampa_carica,
                          window->Uscita, window->Info_programma, window->Versione})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    EXPECT_TRUE(platform.shownMessages.empty());
}

// Each row fixes one control's parent, its geometry within that parent, its tooltip and its
// caption. A control moved to another frame, or shifted by a pixel, fails under its own name.
TEST_F(StartupTest, EveryControlSitsWhereTheFormPlacesIt)
{
    struct Placement {
        QWidget* control;
        QWidget* container;
        QRect geometry;
        const char* caption;
        const char* tooltip;
    };
    Form1& f = *window;
    QWidget* client = f.centralWidget();
    const Placement table[] = {
        {f.Frame4, client, {8, 8, 281, 225}, "Funzioni", ""},
        {f.Command4, f.Frame4, {16, 16, 129, 33}, "&Resetta",
         "Inizializza il programma e lo predispone al caricamento di un nuovo file *.map"},
        {f.Command6, f.Frame4, {152, 16, 121, 33}, "&Carica file *.map",
         "Apre la finestra per il caricamento di un file *.map"},
        {f.Command2, f.Frame4, {16, 56, 129, 33}, "&Genera il file *.map",
         "Genera il file *.map in base all'elenco di colori selezionati"},
        {f.Command3, f.Frame4, {152, 56, 121, 33}, "&Salva il file *.map",
         "Apre la finestra per il salvataggio del file *.map in uso"},
        {f.Check1, f.Frame4, {16, 104, 249, 17}, "&Aggiorna la barra colori ad ogni selezione colore",
         "Aggiorna automaticamente la BARRA COLORI ad ogni modifica apportata all'elenco di colori selezionati"},
        {f.Frame5, f.Frame4, {8, 128, 265, 89}, "Funzioni relative alle celle", ""},
        {f.Option3, f.Frame5, {16, 16, 233, 17}, "&Modifica la cella selezionata", ""},
        {f.Option2, f.Frame5, {16, 32, 225, 25}, "I&nserisci una nuova cella shiftando le altre", ""},
        {f.Option1, f.Frame5, {16, 56, 185, 25}, "&Elimina la cella selezionata", ""},
        {f.Frame2, client, {8, 240, 281, 161}, "Elenco completo dei colori selezionati", ""},
        {f.List1, f.Frame2, {8, 16, 265, 134}, "",
         "Elenco dei colori selezionati e visualizzazione del relativo file *.map generato"},
        {f.Frame1, client, {296, 8, 81, 393}, "Barra Colori", ""},
        {f.Command7, f.Frame1, {8, 16, 65, 25}, "&Aggiorna", "Aggiorna la BARRA COLORI"},
        {f.Picture2, f.Frame1, {8, 48, 65, 337}, "", "Visualizza la sfumatura di colori relativa al file *.map"},
        {f.Frame3, client, {384, 8, 233, 393}, "Elenco dei primi colori selezionati", ""},
        {f.SSPanel1, f.Frame3, {16, 272, 201, 33}, "", "Visualizza il numero di colori selezionati"},
        {f.Command1, f.Frame3, {8, 312, 217, 33}, "&Inserisci nuovo colore in testa", ""},
        {f.Command5, f.Frame3, {8, 352, 217, 33}, "&Elimina ultimo colore", ""},
    };
    for (const Placement& p : table) {
        // Failures are labelled by caption, or by tooltip for the controls that have none, such as
        // List1, Picture2 and SSPanel1.
        const std::string name = p.caption[0] ? p.caption : p.tooltip;
        EXPECT_EQ(p.control->parentWidget(), p.container) << name;
        // geometry() is relative to the parent, so Command4's (16, 16) is measured from Frame4's
        // corner, not from the client area.
        EXPECT_EQ(p.control->geometry(), p.geometry) << name;
        EXPECT_EQ(p.control->toolTip().toStdString(), p.tooltip) << name;
        QString caption;
        // Buttons, check boxes and option buttons give their text, and group boxes their title.
        // Any other control reads as empty, which matches the empty captions in the table.
        if (auto* button = qobject_cast<QAbstractButton*>(p.control))
            caption = button->text();
        else if (auto* frame = qobject_cast<QGroupBox*>(p.control))
            caption = frame->title();
        EXPECT_EQ(caption.toStdString(), p.caption) << name;
    }
    // The client area leaves a margin past the frames: Frame3 ends at x 384 + 233 = 617 and at y 8
    // + 393 = 401, inside 627 by 417.
    EXPECT_EQ(client->size(), QSize(627, 417));
    // Only the family of the panel's font is compared, not its size or weight.
    EXPECT_EQ(window->SSPanel1->font().family(), "MS Sans Serif");
}

// Cells 1 to 56 lie in Frame3 in rows of seven, 32 pixels apart each way. Cell 7 ends the first
// row at x 8 + 6 × 32 = 200, cell 8 starts the second row at y 16 + 32 = 48, and cell 56 sits in
// row eight at y 16 + 7 × 32 = 240.
TEST_F(StartupTest, CellsFormASevenByEightGrid)
{
    const std::pair<int, QRect> cells[] = {
        {1, {8, 16, 25, 25}}, {7, {200, 16, 25, 25}}, {8, {8, 48, 25, 25}}, {56, {200, 240, 25, 25}}};
    for (const auto& [k, geometry] : cells) {
        EXPECT_EQ(window->Picture1(k)->parentWidget(), window->Frame3) << k;
        EXPECT_EQ(window->Picture1(k)->geometry(), geometry) << k;
        // Each cell carries its number in its accessible name and its colour, as three decimal
        // components, in its accessible description; every sampled cell starts at 192 192 192.
        EXPECT_EQ(window->Picture1(k)->accessibleName(), QStringLiteral("Cella %1").arg(k));
        EXPECT_EQ(window->Picture1(k)->accessibleDescription(), "192 192 192");
    }
    // Picture1 is indexed from 1 to 56 and throws std::out_of_range just outside either end.
    EXPECT_THROW(window->Picture1(0), std::out_of_range);
    EXPECT_THROW(window->Picture1(57), std::out_of_range);
}

TEST_F(StartupTest, MenusInOrder)
{
    // The form's own menus keep their order; Modifica sits between them and
    // the tools follow. Each new menu's access keys are its own.
    QList<QAction*> menus = window->menuBar()->actions();
    // ASSERT stops the test here, because the indexing below needs exactly four menus.
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[1]->text(), "M&odifica");
    EXPECT_EQ(menus[3]->text(), "S&trumenti");
    // In each of the two added menus, every item except separators must carry an access key, and
    // no two items may share a letter, ignoring case.
    for (QAction* added : {menus[1], menus[3]}) {
        QStringList keys;
        for (QAction* a : added->menu()->actions()) {
            if (a->isSeparator())
                continue;
            // The letter after the first ampersand is the access key; for &Resetta it would be r.
            const qsizetype amp = a->text().indexOf('&');
            // ASSERT ends the test if an item has no ampersand, because mid would otherwise read
            // the wrong letter.
            ASSERT_GE(amp, 0) << a->text().toStdString();
            const QString key = a->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(keys.contains(key)) << a->text().toStdString();
            keys << key;
        }
    }
    // Index 3 is removed before index 1 so that it still points at the intended menu; the other
    // order would shift it. What remains are the form's own two menus.
    menus.removeAt(3);
    menus.removeAt(1);
    EXPECT_EQ(menus[0]->text(), "&Funzioni");
    EXPECT_EQ(menus[1]->text(), "&Informazioni");
    QStringList file;
    // Separators are written as - so the expected list shows where they fall.
    for (QAction* a : menus[0]->menu()->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"&Resetta", "&Carica file *.map", "&Genera il file *.map", "&Salva il file *.map",
                                 "-", "&Stampa file carica mappa", "-", "&Uscita dal programma"}));
    QStringList info;
    for (QAction* a : menus[1]->menu()->actions())
        info << a->text();
    EXPECT_EQ(info, (QStringList{"&Informazioni sul programma", "&Versione"}));
    // Beyond matching text, the entries must be the very QAction objects the window exposes, so
    // the enabling loop above tests what the menu actually shows.
    EXPECT_EQ(menus[0]->menu()->actions()[0], window->Resetta);
    EXPECT_EQ(menus[1]->menu()->actions()[1], window->Versione);
}

// The window offers only a close box, cannot be resized because its minimum and maximum sizes are
// equal, and must carry an icon.
TEST_F(StartupTest, FixedSizeDialogWindowWithACloseBoxOnly)
{
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowIcon().isNull());
}

// Start-up on a given screen, through the platform's screen metrics.
struct ScreenCase {
    // Screen rectangle in device-independent units; multiplied by devicePixelRatio it gives
    // physical pixels.
    QRect screen;
    double devicePixelRatio;
    // Whether start-up is expected to maximise the window rather than centre it.
    bool maximised;
};

// The choice follows the width in physical pixels. At ratio 2.0, 320 becomes 640 and is maximised
// like a 640-wide screen at ratio 1.0, while 800 and 1024 are centred.
TEST(StartupScreen, CentresOrMaximisesByTheScreenWidthInPixels)
{
    const ScreenCase cases[] = {
        {{0, 0, 800, 600}, 1.0, false},
        {{0, 0, 640, 480}, 1.0, true},
        {{0, 0, 320, 240}, 2.0, true}, // 640 physical pixels
        {{0, 0, 1024, 768}, 1.0, false},
    };
    // Every case builds its own folder, state, platform and window, so no case sees another case's
    // window or state.
    for (const ScreenCase& c : cases) {
        QTemporaryDir folder;
        PaletteState state;
        ScriptedPlatform platform(folder.path());
        platform.screenMetrics = {c.screen, c.screen, c.devicePixelRatio, {}};
        ScriptedDialogs dialogs;
        Form1 window(state, platform, dialogs);
        window.Form_Load();
        // The window state and position are checked once Form_Load has run.
        EXPECT_EQ(window.windowState().testFlag(Qt::WindowMaximized), c.maximised) << c.screen.width();
        const QSize outer = window.frameGeometry().size();
        if (!c.maximised) {
            // Centring uses the outer frame and integer halving. For a 1024 by 768 screen and a W
            // by H frame, the top left lands at ((1024 − W) / 2, (768 − H) / 2).
            EXPECT_EQ(window.frameGeometry().topLeft(),
                      QPoint((c.screen.width() - outer.width()) / 2, (c.screen.height() - outer.height()) / 2));
        } else {
            // The fixed size must not stop the window filling the screen.
            EXPECT_GE(window.maximumWidth(), c.screen.width());
            EXPECT_GE(window.maximumHeight(), c.screen.height());
        }
    }
}

TEST(StartupFolder, ProgramFolderBecomesCurrentWhateverTheStartingFolder)
{
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    // The current folder is moved away first, so the test cannot pass merely because the program
    // folder was already current.
    QDir::setCurrent(elsewhere.path());
    PaletteState state;
    ScriptedPlatform platform(program.path());
    ScriptedDialogs dialogs;
    Form1 window(state, platform, dialogs);
    window.Form_Load();
    // canonicalPath resolves symbolic links on both sides, so a temporary folder reached through a
    // link still compares equal.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(program.path()).canonicalPath());
}

} // namespace
} // namespace sfumatrix

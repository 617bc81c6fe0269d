// Tests editing the key colours in the main window: append, modify, insert and delete, by button and by cell, and
// what the cells, list and bar show.

#include "window_fixture.h"

#include "color_value.h"
#include "panel_3d.h"
#include "qt_dialogs.h"
#include "qt_platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include "list_box.h"
#include <QRadioButton>
#include <QTimer>

namespace sfumatrix {
namespace {

using KeyEditingTest = WindowTest;
using Colors = std::vector<std::uint32_t>;

// The list lines below read these values low byte first as red: A lists as Rosso=17, X as
// Rosso=170 Verde=85 Blu=0. Since each constant fills different channels, a key shifted into the
// wrong slot shows as a wrong value.
constexpr std::uint32_t A = 0x000011, B = 0x002200, C = 0x330000, D = 0x444444, X = 0x0055AA;

// n cells that are all light grey, which is how every empty cell is expected to look.
Colors Grey(std::size_t n) { return Colors(n, kLightGrey); }

// Passes i itself as the first argument, so each i from 0 to 255 gives a different colour. For
// example, Shade(10) passes 10, 245 and 70, since 10 * 7 = 70.
std::uint32_t Shade(int i) { return ColorValue(i, 255 - i, (i * 7) % 256); }

TEST_F(KeyEditingTest, AppendPaintsTheNextCellWritesTheCountAndTheList)
{
    appendKeys({kOrange, A});
    EXPECT_EQ(keyColorValues(), (Colors{kOrange, A}));
    // The third cell is checked too, so an append that painted one cell too far would fail here.
    EXPECT_EQ(cellColors(3), (Colors{kOrange, A, kLightGrey}));
    // The first cell describes its colour as decimal red, green and blue for accessibility.
    EXPECT_EQ(window->Picture1(1)->accessibleDescription(), "255 128 0");
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 2");
    EXPECT_EQ(listLines().back(), "2.Colore: 000011 - Rosso=17 Verde=0 Blu=0");
    // Cancel changes nothing at all.
    platform.colors.push_back(std::nullopt);
    window->Command1_Click();
    // NextKeyIndex is one past the last key, so two keys leave it at 3.
    EXPECT_EQ(state.NextKeyIndex, 3);
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 2");
}

TEST_F(KeyEditingTest, ColoursBeyondTheFiftySixthHaveNoCell)
{
    // Fills every cell, from 1 to 56.
    for (int i = 0; i < 56; ++i)
        appendKeys({Shade(i)});
    EXPECT_EQ(window->Picture1(56)->backColor(), Shade(55));
    appendKeys({X});
    // The 57th key goes only to the count and the list; cell 56 keeps showing the 56th key.
    EXPECT_EQ(window->Picture1(56)->backColor(), Shade(55));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 57");
    EXPECT_TRUE(listLines().back().starts_with("57.Colore: 0055AA "));

    // One Yes is queued for each of the two delete questions.
    platform.messageAnswers = {MsgButton::Yes, MsgButton::Yes};
    window->Command5_Click(); // the 57th goes: no cell changes
    EXPECT_EQ(window->Picture1(56)->backColor(), Shade(55));
    window->Command5_Click(); // the 56th goes: its cell turns grey
    EXPECT_EQ(window->Picture1(56)->backColor(), kLightGrey);
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 55");
    // Appending again overwrites the slot left behind.
    appendKeys({X});
    EXPECT_EQ(keyColorValues().back(), X);
}

TEST_F(KeyEditingTest, DeleteLastAsksFirstAndOnlyWithKeys)
{
    // With no keys, delete returns before asking anything.
    window->Command5_Click();
    EXPECT_TRUE(platform.shownMessages.empty());
    appendKeys({A, B});
    platform.messageAnswers = {MsgButton::No};
    window->Command5_Click();
    // The fields are text, title, buttons, icon and default button; the default is No.
    const MessageBoxRequest asked{QStringLiteral("Si desidera veramente eliminare l'ultimo colore introdotto?"),
                                  QStringLiteral("Attenzione"), MsgButtons::YesNo, MsgIcon::Question, MsgButton::No};
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{asked});
    EXPECT_EQ(state.NextKeyIndex, 3);
    platform.messageAnswers = {MsgButton::Yes};
    window->Command5_Click();
    // After the Yes, only the last key is gone and its cell turns grey.
    EXPECT_EQ(keyColorValues(), Colors{A});
    EXPECT_EQ(cellColors(2), (Colors{A, kLightGrey}));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 1");
    EXPECT_EQ(state.KeyColors(2).G, 0x22); // the removed slot keeps its values
}

TEST_F(KeyEditingTest, DeletingDownToOneKeyBlanksTheBarOnlyWithAutoRefresh)
{
    appendKeys({kRed, kBlue});
    // Draws the bar from the red and blue keys, so its first entry is red.
    window->Command7_Click();
    platform.messageAnswers = {MsgButton::Yes};
    window->Command5_Click();
    EXPECT_EQ(barColorAt(0), kRed); // auto-refresh off: the old picture stays

    appendKeys({kBlue});
    // Turns auto-refresh on; the click alone does not redraw the bar, as the next check shows.
    window->Check1->click();
    EXPECT_EQ(barColorAt(0), kRed);
    platform.messageAnswers = {MsgButton::Yes};
    // With auto-refresh on, going from two keys to one blanks both the bar and Picture2.
    window->Command5_Click();
    EXPECT_EQ(barColorAt(0), kLightGrey);
    EXPECT_EQ(window->Picture2->backColor(), kLightGrey);
}

TEST_F(KeyEditingTest, CellClickBeyondTheFirstFreeCellIsRefusedInEveryMode)
{
    const MessageBoxRequest guard{
        QStringLiteral("E' possibile selezionare solo le celle comprese tra la prima e la successiva all'ultima."),
        QStringLiteral("Informazioni"), MsgButtons::Ok, MsgIcon::Exclamation, MsgButton::Ok};
    // With one key the first free cell is 2, so cell 3 is the first one refused.
    appendKeys({A});
    // The guard must hold under all three option buttons; the message is checked once per mode.
    for (QRadioButton* mode : {window->Option3, window->Option2, window->Option1}) {
        mode->setChecked(true);
        window->Picture1_Click(3);
        // The mode's label is added to any failure message, so a failure names the mode that
        // broke.
        EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{guard}) << mode->text().toStdString();
        EXPECT_EQ(keyColorValues(), Colors{A});
    }
}

TEST_F(KeyEditingTest, ModifyReplacesOneKeyAndAppendsOnTheFirstFreeCell)
{
    appendKeys({A, B, C});
    // A caption that no edit would write, so any write to the panel shows up.
    window->SSPanel1->setCaption(QStringLiteral("untouched"));
    // The queued colour answers the next colour dialog.
    platform.colors = {X};
    window->Picture1_Click(2);
    EXPECT_EQ(keyColorValues(), (Colors{A, X, C}));
    EXPECT_EQ(cellColors(3), (Colors{A, X, C}));
    EXPECT_EQ(panelText(), "untouched"); // modify never writes the panel
    // The list has three lines before key 1, so key 2 sits at index 4.
    EXPECT_EQ(listLines()[4], "2.Colore: 0055AA - Rosso=170 Verde=85 Blu=0");

    platform.colors = {D};
    window->Picture1_Click(4); // the first free cell: an append
    EXPECT_EQ(keyColorValues(), (Colors{A, X, C, D}));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 4");
}

TEST_F(KeyEditingTest, InsertShiftsTheLaterKeysAndShowsTheGapWhileTheDialogIsOpen)
{
    appendKeys({A, B, C});
    window->Option2->setChecked(true);
    Colors duringDialog;
    // Runs while the dialog is open, so it records what the cells show mid-insert.
    platform.whileColorDialogOpen = [&] { duringDialog = cellColors(4); };
    platform.colors = {X};
    // Inserting at cell 1 shifts A, B and C down one cell before the dialog opens, which leaves
    // cell 1 grey while the user chooses.
    window->Picture1_Click(1);
    EXPECT_EQ(duringDialog, (Colors{kLightGrey, A, B, C}));
    EXPECT_EQ(keyColorValues(), (Colors{X, A, B, C}));
    EXPECT_EQ(cellColors(5), (Colors{X, A, B, C, kLightGrey}));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 4");
}

TEST_F(KeyEditingTest, CancelledInsertPutsKeysAndCellsBack)
{
    appendKeys({A, B, C, D});
    // A full copy of the state, so the whole KeyColors array can be compared afterwards, slots
    // beyond the count included.
    const PaletteState before = state;
    window->Option2->setChecked(true);
    const auto listBefore = listLines();
    platform.colors = {std::nullopt};
    // The cancelled insert at cell 3 must undo the shift it made before asking.
    window->Picture1_Click(3);
    EXPECT_EQ(keyColorValues(), (Colors{A, B, C, D}));
    EXPECT_EQ(cellColors(5), (Colors{A, B, C, D, kLightGrey}));
    EXPECT_EQ(state.KeyColors, before.KeyColors);
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 4");
    EXPECT_EQ(listLines(), listBefore);
}

TEST_F(KeyEditingTest, InsertWithFiftySixKeysPushesTheLastCellColourIntoTheListOnly)
{
    for (int i = 0; i < 56; ++i)
        appendKeys({Shade(i)});
    window->Option2->setChecked(true);
    platform.colors = {X};
    // Inserting at cell 10 with 56 keys shifts cells 10 to 56 down one. The 56th key moves to key
    // 57, which has no cell.
    window->Picture1_Click(10);
    EXPECT_EQ(window->Picture1(10)->backColor(), X);
    EXPECT_EQ(window->Picture1(11)->backColor(), Shade(9));
    EXPECT_EQ(window->Picture1(56)->backColor(), Shade(54));
    EXPECT_EQ(keyColorValues()[56], Shade(55)); // key 57
    EXPECT_TRUE(listLines().back().starts_with("57.Colore: "));
}

TEST_F(KeyEditingTest, DeleteByCellShiftsBackAndTurnsTheOldLastCellGrey)
{
    appendKeys({A, B, C, D});
    window->Option1->setChecked(true);
    window->Picture1_Click(5); // the first free cell: nothing, not even a question
    EXPECT_TRUE(platform.shownMessages.empty());
    platform.messageAnswers = {MsgButton::No};
    // Answering No keeps all four keys.
    window->Picture1_Click(2);
    EXPECT_EQ(keyColorValues(), (Colors{A, B, C, D}));
    platform.messageAnswers = {MsgButton::Yes};
    window->Picture1_Click(2);
    // The last message is the delete-by-cell question, which differs from the delete-last wording.
    EXPECT_EQ(takeMessages().back().text, "Si desidera veramente eliminare la cella selezionata?");
    EXPECT_EQ(keyColorValues(), (Colors{A, C, D}));
    // The old last cell, cell 4, turns grey.
    EXPECT_EQ(cellColors(4), (Colors{A, C, D, kLightGrey}));
    EXPECT_EQ(panelText(), "Numero di colori inseriti: 3");
}

TEST_F(KeyEditingTest, DeleteByCellBlanksTheBarAtExactlyOneKeyEvenWithoutAutoRefresh)
{
    appendKeys({kRed, kBlue});
    window->Command7_Click();
    window->Option1->setChecked(true);
    platform.messageAnswers = {MsgButton::Yes};
    // Deleting cell 2 leaves exactly one key, so the bar blanks even though auto-refresh was never
    // turned on here.
    window->Picture1_Click(2);
    EXPECT_EQ(barColorAt(0), kLightGrey);
    window->Command7_Click(); // draws the earlier map again
    // Drops any pending messages so later checks start empty.
    takeMessages();
    platform.messageAnswers = {MsgButton::Yes};
    window->Picture1_Click(1); // the last one goes: the bar is left alone
    EXPECT_EQ(barColorAt(0), kRed);
    // With no keys left, the only cell is grey.
    EXPECT_EQ(cellColors(1), Grey(1));
}

TEST_F(KeyEditingTest, EditsNeverTouchTheRisingWords)
{
    appendKeys({kWhite, kBlack, kWhite});
    // After Command2_Click, key 1's Rising word is kFalse and key 2's is kTrue.
    window->Command2_Click();
    EXPECT_EQ(state.KeyColors(1).Rising, kFalse);
    EXPECT_EQ(state.KeyColors(2).Rising, kTrue);
    window->Option1->setChecked(true);
    platform.messageAnswers = {MsgButton::Yes};
    // Deleting cell 1 shifts the colours back, but the Rising words must stay in their slots.
    window->Picture1_Click(1);
    EXPECT_EQ(state.KeyColors(1).Rising, kFalse);
    EXPECT_EQ(state.KeyColors(2).Rising, kTrue);
}

TEST_F(KeyEditingTest, The257thColourIsRefusedBeforeAnyDialogInAllThreeWays)
{
    // 256 keys is the most allowed; i % 256 equals i here.
    for (int i = 0; i < 256; ++i)
        appendKeys({Shade(i % 256)});
    const auto listBefore = listLines();
    const MessageBoxRequest refusal{QStringLiteral("Non è possibile inserire più di 256 colori."),
                                    QStringLiteral("Informazioni"), MsgButtons::Ok, MsgIcon::Exclamation,
                                    MsgButton::Ok};
    // The append button is refused first, then an insert click.
    window->Command1_Click();
    window->Option2->setChecked(true);
    window->Picture1_Click(5);
    // A modify click can only append on the first free cell, which has no cell
    // with 256 keys; the append it would run is the one refused above.
    EXPECT_EQ(takeMessages(), (std::vector<MessageBoxRequest>{refusal, refusal}));
    // Only the 256 accepted appends opened a colour dialog; neither refused attempt did.
    EXPECT_EQ(platform.colorDialogStartColors.size(), 256u);
    EXPECT_EQ(state.NextKeyIndex, 257);
    EXPECT_EQ(listLines(), listBefore);
}

TEST_F(KeyEditingTest, TheColourDialogReopensOnTheLastChosenColour)
{
    appendKeys({kOrange});
    platform.colors = {std::nullopt};
    window->Command1_Click();
    appendKeys({A});
    // The first dialog opens on 0. Both the cancelled dialog and the next one open on orange,
    // because cancelling keeps the last chosen colour.
    EXPECT_EQ(platform.colorDialogStartColors, (Colors{0, kOrange, kOrange}));
}

// Answers the next modal dialog from a timer, as a person would.
template <typename Dialog, typename Answer>
void AnswerNextDialog(Answer answer)
{
    // The timer has no parent. It deletes itself once it answers or gives up.
    auto* timer = new QTimer;
    // It polls every 10 ms and gives up after 500 ticks, about five seconds.
    timer->setInterval(10);
    int ticks = 0;
    // The lambda is mutable so that its own copy of ticks counts across calls. It is started
    // before the click because the click blocks inside the modal dialog, and the timer fires from
    // that dialog's event loop.
    QObject::connect(timer, &QTimer::timeout, [timer, answer, ticks]() mutable {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            answer(dialog);
            // deleteLater is used because the timer is still running its own timeout signal here.
            timer->deleteLater();
        } else if (++ticks > 500) {
            ADD_FAILURE() << "no dialog appeared";
            timer->deleteLater();
        }
    });
    timer->start();
}

TEST(RealColorDialog, PicksThroughQtsDialogAndReopensOnTheLastColour)
{
    QTemporaryDir folder;
    PaletteState state;
    // These are the real platform and dialogs, not the fixture's fakes, so Qt's own colour dialog
    // opens.
    QtPlatform platform;
    QtDialogs dialogs(platform);
    Form1 window(state, platform, dialogs);
    // The form must be loaded before its buttons are clicked.
    window.Form_Load();
    QColor openedOn;
    // The answer is queued before the click that opens the dialog.
    AnswerNextDialog<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(255, 128, 0));
        d->accept();
    });
    window.Command1_Click();
    // The second answer records the colour the dialog opened on, then cancels.
    AnswerNextDialog<QColorDialog>([&](QColorDialog* d) {
        openedOn = d->currentColor();
        d->reject();
    });
    window.Command1_Click();
    EXPECT_EQ(state.NextKeyIndex, 2);
    // The cancelled second dialog adds no key; the one key holds orange with its fourth field 0.
    EXPECT_EQ(state.KeyColors(1), (KeyColor{255, 128, 0, 0}));
    EXPECT_EQ(window.Picture1(1)->backColor(), kOrange);
    EXPECT_EQ(openedOn, QColor(255, 128, 0));
}

} // namespace
} // namespace sfumatrix

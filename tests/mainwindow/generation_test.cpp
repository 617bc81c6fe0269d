// Tests generating the map in the main window: the listing, refusals, the bar drawn in either layout, automatic
// refresh, and clicks that wait.

#include "window_fixture.h"

#include "color_value.h"

#include <QAction>
#include <cmath>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QCheckBox>
#include <QPushButton>

namespace sfumatrix {
namespace {

using GenerationTest = WindowTest;

const MessageBoxRequest kTooFewColours{
    QStringLiteral("Non è possibile generare il file *.map se non vengono selezionati almeno 2 colori."),
    QStringLiteral("Informazioni"), MsgButtons::Ok, MsgIcon::Exclamation, MsgButton::Ok};

TEST_F(GenerationTest, ListsTheKeysThenTheMap)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Command2_Click();
    const auto lines = listLines();
    ASSERT_EQ(lines.size(), 3u + 3u + 3u + 256u);
    EXPECT_EQ(lines[1], " Elenco RGB dei colori selezionati");
    EXPECT_EQ(lines[4], "2.Colore: 0080FF - Rosso=255 Verde=128 Blu=0");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], " Sequenza in formato *.map dei colori selezionati");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "1.  0 0 0");
    EXPECT_EQ(lines[9 + 9], "10. 18 9 0");
    EXPECT_EQ(lines[9 + 99], "100.197 99 0");
    EXPECT_EQ(lines[9 + 255], "256.255 255 255");
    EXPECT_EQ(state.MapGenerated, kTrue);
    EXPECT_FALSE(window->Command6->isEnabled());
    EXPECT_FALSE(window->Carica->isEnabled());
    EXPECT_EQ(platform.eventPasses, 1);
    EXPECT_TRUE(platform.shownMessages.empty());

    window->Genera_Click(); // the menu item does the same, with the same result
    EXPECT_EQ(listLines(), lines);
}

TEST_F(GenerationTest, RefusesWithFewerThanTwoKeysAndChangesNothing)
{
    for (int keys = 0; keys < 2; ++keys) {
        window->Command2_Click();
        EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kTooFewColours}) << keys;
        EXPECT_TRUE(window->Command6->isEnabled());
        EXPECT_TRUE(window->Carica->isEnabled());
        EXPECT_EQ(state.MapGenerated, kFalse);
        EXPECT_EQ(platform.eventPasses, 0);
        appendKeys({kRed});
    }
}

TEST_F(GenerationTest, RefreshDrawsTheBarFromTheTopEntryDownToTheBorder)
{
    appendKeys({kBlack, kOrange, kWhite});
    window->Command7_Click();
    const int interior = window->Picture2->height() - 2 * PictureBox::kBorder; // 333 rows
    const double band = 337.0 / 256.0;
    EXPECT_EQ(barColorAt(0), ColorValue(0, 0, 0));
    EXPECT_EQ(barColorAt(interior / 2), ColorValue(state.MapTable(static_cast<int>(interior / 2 / band) + 1).R,
                                                   state.MapTable(static_cast<int>(interior / 2 / band) + 1).G,
                                                   state.MapTable(static_cast<int>(interior / 2 / band) + 1).B));
    // The border clips the last bands: the bottom row shows entry 256 - N.
    const int bottomEntry = static_cast<int>((interior - 1) / band) + 1;
    EXPECT_LT(bottomEntry, 256);
    const MapEntry& e = state.MapTable(bottomEntry);
    EXPECT_EQ(barColorAt(interior - 1), ColorValue(e.R, e.G, e.B));
    EXPECT_EQ(window->Picture2->accessibleDescription(), "Mostra la mappa di 256 colori");
}

TEST_F(GenerationTest, EqualEntriesShowAsOneUniformStretchAndNoRowIsLeftUnpainted)
{
    appendKeys({kRed, kRed, kBlue});
    window->Picture2->setBackColor(0x123456); // a colour no band has
    window->Command7_Click();
    const QImage& image = window->Picture2->image();
    for (int y = 0; y < image.height(); ++y)
        EXPECT_NE(ToColorValue(image.pixelColor(10, y)), 0x123456u) << y;
    // Entries 1..128 are all red: rows 0 .. 128 * 337/256 are red.
    for (int y = 0; y < static_cast<int>(128 * 337.0 / 256.0); ++y)
        EXPECT_EQ(barColorAt(y), kRed) << y;
}

TEST_F(GenerationTest, RefreshWithTooFewKeysRefusesThenDrawsTheUnchangedMap)
{
    window->Command7_Click();
    EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{kTooFewColours});
    EXPECT_EQ(barColorAt(0), kBlack);
    EXPECT_EQ(barColorAt(300), kBlack);
}

TEST_F(GenerationTest, AutoRefreshSwitchesLayoutsAndBackExactly)
{
    const QRect bar = window->Picture2->geometry();
    window->Check1->click();
    EXPECT_EQ(state.AutoRefresh, kTrue);
    EXPECT_EQ(window->Picture2->geometry(), QRect(8, 16, 65, 369));
    EXPECT_TRUE(window->Command7->isHidden());
    EXPECT_FALSE(window->Command2->isEnabled());
    EXPECT_FALSE(window->Genera->isEnabled());
    // With fewer than two keys the bar turns grey and nothing is said.
    EXPECT_EQ(window->Picture2->backColor(), kLightGrey);
    EXPECT_EQ(barColorAt(200), kLightGrey);
    EXPECT_TRUE(platform.shownMessages.empty());

    window->Check1->click();
    EXPECT_EQ(state.AutoRefresh, kFalse);
    EXPECT_EQ(window->Picture2->geometry(), bar);
    EXPECT_EQ(bar, QRect(8, 48, 65, 337));
    EXPECT_FALSE(window->Command7->isHidden());
    EXPECT_TRUE(window->Command2->isEnabled());
    EXPECT_TRUE(window->Genera->isEnabled());
    EXPECT_TRUE(platform.shownMessages.empty());
}

TEST_F(GenerationTest, SwitchingAutoRefreshOnStretchesTheBandsOverTheTallerBar)
{
    appendKeys({kBlack, kWhite});
    window->Check1->click();
    EXPECT_EQ(state.MapGenerated, kTrue); // regenerated although the list did not change
    const int interior = 369 - 2 * PictureBox::kBorder;
    const double band = 369.0 / 256.0;
    const double dpr = window->Picture2->image().devicePixelRatio();
    for (int y : {0, 100, 200, interior - 1}) {
        // The band that covers the centre of the device pixel sampled.
        const double centre = (std::floor(y * dpr) + 0.5) / dpr;
        const int entry = static_cast<int>(centre / band) + 1;
        const MapEntry& e = state.MapTable(entry);
        EXPECT_EQ(barColorAt(y), ColorValue(e.R, e.G, e.B)) << y;
    }
}

TEST_F(GenerationTest, AutoRefreshFollowsEveryAppend)
{
    window->Check1->click();
    appendKeys({kBlack});
    EXPECT_EQ(state.MapGenerated, kFalse); // one key colour is not enough
    EXPECT_TRUE(platform.shownMessages.empty());
    appendKeys({kWhite});
    EXPECT_EQ(state.MapGenerated, kTrue);
    EXPECT_EQ(barColorAt(0), kBlack);
    EXPECT_FALSE(window->Command6->isEnabled());
    EXPECT_EQ(listLines().size(), 3u + 2u + 3u + 256u);
}

} // namespace
} // namespace sfumatrix

namespace sfumatrix {
namespace {

// The pass of pending events inside the generation repaints, but a click
// already waiting (here on "&Resetta") must not run in the middle of it.
TEST_F(GenerationTest, WaitingClicksDoNotRunInsideTheGeneration)
{
    appendKeys({kRed, kBlue});
    // The generation starts from a click too, as a person starts it.
    const QPointF centre = QRectF(window->Command4->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(window->Command4,
                                    new QMouseEvent(type, centre, window->Command4->mapToGlobal(centre), Qt::LeftButton,
                                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                    Qt::NoModifier));
    }
    window->Command2->click();
    EXPECT_TRUE(platform.shownMessages.empty());
    EXPECT_EQ(state.MapGenerated, kTrue);
    QCoreApplication::processEvents(); // afterwards the click is handled: the reset asks
    ASSERT_EQ(platform.shownMessages.size(), 1u);
    EXPECT_EQ(platform.shownMessages[0].text, "Si desidera veramente resettare i dati?");
}

TEST(Translations, QtsOwnButtonsSpeakItalian)
{
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Sì");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
}

} // namespace
} // namespace sfumatrix

// "Analisi della mappa" beside the main window: it follows the palette's
// map, simulates other colour visions at the chosen severity, and names the
// entry under the pointer.

#include "window_fixture.h"

#include "analysis_window.h"
#include "colour_vision.h"
#include "entry_marks.h"
#include "entry_plot.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"
#include "map_analysis.h"
#include "map_strip.h"
#include "oklab.h"
#include "positioned_keys.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace sfumatrix {
namespace {

using analysis::ColourVision;

// Adds three helpers to the main-window fixture (window, state, platform): opening the analysis
// window, generating a map from chosen colours, and hovering over a plot.
class AnalysisWindowTest : public WindowTest {
protected:
    // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros can only appear in functions
    // returning void. Each caller then asserts that the returned pointer is not null.
    AnalysisWindow* open()
    {
        window->tools().analysisAction->trigger();
        AnalysisWindow* analysis = window->tools().analysisWindow();
        EXPECT_NE(analysis, nullptr);
        if (analysis != nullptr) {
            // Waits until the window is exposed, so later checks on visibility, geometry and
            // painting see a window that is really shown.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(analysis));
        }
        return analysis;
    }
    // Pushes each colour into the test platform's colours before a click on Command1, then clicks
    // Command2. After this the tests expect MapGenerated to be set and the map to be in
    // state.MapTable.
    void generate(std::initializer_list<std::uint32_t> colors)
    {
        for (std::uint32_t c : colors) {
            platform.colors.push_back(c);
            window->Command1->click();
        }
        window->Command2->click();
    }
    // Sends a move with no button held straight to the plot, so the hover reporting runs without a
    // real pointer. The global position comes from the plot's own mapping.
    static void moveOver(EntryPlot* plot, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, plot->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }
};

TEST_F(AnalysisWindowTest, OpensFromTheStrumentiMenuWithAnAccessKeyOfItsOwn)
{
    ASSERT_NE(window->tools().analysisAction, nullptr);
    EXPECT_EQ(window->tools().analysisAction->text(), QStringLiteral("A&nalisi della mappa..."));
    QSet<QChar> keys;
    for (QAction* action : window->tools().toolsMenu->actions()) {
        const QString text = action->text();
        // The access key is the character after the first '&'. Separators and actions without '&'
        // are skipped, and keys are lowercased so that 'N' and 'n' count as the same key.
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        if (action->isSeparator() || amp < 0)
            continue;
        const QChar key = text.at(amp + 1).toLower();
        EXPECT_FALSE(keys.contains(key)) << text.toStdString();
        keys.insert(key);
    }
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    EXPECT_TRUE(analysis->isVisible());
    EXPECT_FALSE(analysis->isModal());
    // Triggering the action while the window is open must hand back the same window rather than
    // open a second one.
    window->tools().analysisAction->trigger();
    EXPECT_EQ(window->tools().analysisWindow(), analysis); // one window, brought back
    // Every plot, strip and control in the window needs a non-empty accessible name.
    for (QWidget* control : std::initializer_list<QWidget*>{
             analysis->LightnessPlot, analysis->ChromaPlot, analysis->HuePlot, analysis->StepPlot,
             analysis->ChannelPlot, analysis->UsagePlot, analysis->NormalStrip, analysis->GreyStrip,
             analysis->ProtanStrip, analysis->DeutanStrip, analysis->TritanStrip, analysis->Threshold,
             analysis->SeveritySlider, analysis->Severity, analysis->Summary, analysis->Status})
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
}

TEST_F(AnalysisWindowTest, FollowsEveryChangeOfTheMap)
{
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    // A fresh map is all black: one lightness everywhere.
    EXPECT_TRUE(analysis->Summary->text().contains(QStringLiteral("la stessa"))) << analysis->Summary->text().toStdString();
    const QString before = analysis->Summary->text();

    generate({kRed, kGreen, kBlue});
    ASSERT_EQ(state.MapGenerated, kTrue);
    // After generating a map, the window shows the same table that the main state holds.
    EXPECT_EQ(analysis->shownMap(), state.MapTable);
    EXPECT_NE(analysis->Summary->text(), before);
    const analysis::MapAnalysis core = analysis::AnalyzeMap(state.MapTable);
    // The summary's leading figure is the largest CIEDE2000 step from the core analysis, formatted
    // in the current locale with two decimals.
    const QString largest = QLocale().toString(core.largest.front().deltaE, 'f', 2);
    EXPECT_TRUE(analysis->Summary->text().startsWith(QStringLiteral("Salto massimo ") + largest))
        << analysis->Summary->text().toStdString();
    EXPECT_EQ(analysis->NormalStrip->map(), state.MapTable);
    // The grey strip shows the greyscale simulation at full severity.
    EXPECT_EQ(analysis->GreyStrip->map(), analysis::SimulateMap(state.MapTable, ColourVision::Greyscale, 1.0));

    // Undo takes the map back, and the analysis with it.
    window->tools().undoAction->trigger();
    // Undo restores state.MapTable, and the window must follow it just as it follows a newly
    // generated map.
    EXPECT_EQ(analysis->shownMap(), state.MapTable);
    EXPECT_EQ(analysis->NormalStrip->map(), state.MapTable);
}

TEST_F(AnalysisWindowTest, SeverityChangesTheDeficiencyStripsOnly)
{
    generate({kRed, kGreen, kBlue});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    const MapTableType& map = state.MapTable;
    const struct {
        MapStrip* strip;
        ColourVision view;
    } strips[] = {{analysis->ProtanStrip, ColourVision::Protanopia},
                  {analysis->DeutanStrip, ColourVision::Deuteranopia},
                  {analysis->TritanStrip, ColourVision::Tritanopia}};
    // With no severity chosen yet, each deficiency strip matches its simulation at severity 1.0.
    for (const auto& s : strips)
        EXPECT_EQ(s.strip->map(), analysis::SimulateMap(map, s.view, 1.0));
    const auto grey = analysis->GreyStrip->map();

    // The spin box counts in percent and drives the slider. A value of 30 reaches the simulations
    // as 0.3, and the strips must no longer match the 1.0 simulation.
    analysis->Severity->setValue(30);
    EXPECT_EQ(analysis->SeveritySlider->value(), 30);
    for (const auto& s : strips) {
        EXPECT_EQ(s.strip->map(), analysis::SimulateMap(map, s.view, 0.3));
        EXPECT_NE(s.strip->map(), analysis::SimulateMap(map, s.view, 1.0));
    }
    // Greyscale does not depend on severity, so the grey strip stays unchanged.
    EXPECT_EQ(analysis->GreyStrip->map(), grey);

    // The slider drives the spin box in turn. At severity 0 the protan strip matches the Normal
    // simulation.
    analysis->SeveritySlider->setValue(0);
    EXPECT_EQ(analysis->Severity->value(), 0);
    EXPECT_EQ(analysis->ProtanStrip->map(), analysis::SimulateMap(map, ColourVision::Normal, 0));
}

TEST_F(AnalysisWindowTest, ClickingAPlotChoosesTheEntryUnderThePointerAndHoveringNamesIt)
{
    generate({kBlack, kOrange, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    // Records each entryChosen emission. takeFirst empties the spy after each click, so the size
    // check expects exactly one emission per click.
    QSignalSpy chosen(analysis, &AnalysisWindow::entryChosen);
    for (EntryPlot* plot : {analysis->LightnessPlot, analysis->StepPlot, analysis->UsagePlot}) {
        // Tests the first entry, the last entry and two middle entries. pointOf and entryAt must
        // be inverses for them, and each click must emit the entry under it.
        for (const int entry : {1, 37, 128, 256}) {
            const QPoint at = plot->pointOf(entry);
            ASSERT_EQ(plot->entryAt(at), entry);
            QTest::mouseClick(plot, Qt::LeftButton, {}, at);
            ASSERT_EQ(chosen.size(), 1) << entry;
            EXPECT_EQ(chosen.takeFirst().at(0).toInt(), entry);
        }
    }
    // Left of the plot (over the axis values) there is no entry.
    QTest::mouseClick(analysis->HuePlot, Qt::LeftButton, {}, QPoint(2, analysis->HuePlot->height() / 2));
    // The spy is empty after the loop, so a click over the axis values must emit nothing.
    EXPECT_EQ(chosen.size(), 0);

    // Hovering writes the entry number and its channel values into the status line. No usage has
    // been fed yet, so there is no pixel count.
    moveOver(analysis->ChromaPlot, analysis->ChromaPlot->pointOf(37));
    EXPECT_TRUE(analysis->Status->text().startsWith(QStringLiteral("Voce 37: R "))) << analysis->Status->text().toStdString();
    EXPECT_FALSE(analysis->Status->text().contains(QStringLiteral("pixel")));
}

TEST_F(AnalysisWindowTest, UsageShowsOnceFedAndTheThresholdCountsTheJumps)
{
    generate({kBlack, kRed, kGreen, kBlue, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    // The usage plot holds no data until showUsage or the preview supplies counts.
    EXPECT_FALSE(analysis->UsagePlot->hasData());
    std::array<std::uint32_t, 256> counts{};
    // The counts are indexed from 0, so index 36 holds entry 37's usage.
    counts[36] = 1234;
    analysis->showUsage(counts);
    EXPECT_TRUE(analysis->UsagePlot->hasData());
    moveOver(analysis->UsagePlot, analysis->UsagePlot->pointOf(37));
    EXPECT_TRUE(analysis->Status->text().endsWith(QStringLiteral("pixel: 1234"))) << analysis->Status->text().toStdString();

    // The default threshold is 5, and the summary reports how many jumps exceed it.
    const std::size_t atFive = analysis::AnalyzeMap(state.MapTable, 5).jumps.size();
    EXPECT_TRUE(analysis->Summary->text().contains(QStringLiteral("salti oltre 5: %1;").arg(atFive)));
    // Changing the threshold recomputes the summary. The value is written with the locale and 'g'
    // at 3 digits, so 0.5 appears as the locale's form of 0.5.
    analysis->Threshold->setValue(0.5);
    const std::size_t jumps = analysis::AnalyzeMap(state.MapTable, 0.5).jumps.size();
    EXPECT_GT(jumps, atFive);
    EXPECT_TRUE(analysis->Summary->text().contains(QStringLiteral("salti oltre %1: %2;").arg(QLocale().toString(0.5, 'g', 3)).arg(jumps)))
        << analysis->Summary->text().toStdString();
}

TEST_F(AnalysisWindowTest, AChosenEntryFramesItsKeySegmentAndThePreviewFeedsTheUsage)
{
    generate({kBlack, kOrange, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    // Choosing an entry in a plot sets the main window's pointed entry to the key segment that
    // contains it.
    QTest::mouseClick(analysis->StepPlot, Qt::LeftButton, {}, analysis->StepPlot->pointOf(200));
    ASSERT_NE(window->tools().pointedEntry, nullptr);
    // Entry 200 lies between the second key and the last.
    const int middleKey = GradientKeysOf(state)[1].position;
    ASSERT_LT(middleKey, 200);
    // The selection runs from the key below entry 200 up to 256, the last key.
    EXPECT_EQ(window->tools().pointedEntry->selection(), std::optional(std::pair{middleKey, 256}));

    // The preview opened after the analysis window: its usage arrives there.
    window->tools().previewAction->trigger();
    FractalPreview* preview = window->tools().previewWindow();
    ASSERT_NE(preview, nullptr);
    // Fixes the canvas at 160 by 120 before waiting for the preview image.
    preview->Canvas->setFixedSize(160, 120);
    ASSERT_TRUE(WaitForPreviewImage(*preview));
    // The preview was opened after the analysis window, yet its usage reaches the plot without any
    // call to showUsage.
    ASSERT_TRUE(analysis->UsagePlot->hasData());
    const auto usage = preview->usage();
    const auto most = std::max_element(usage.begin(), usage.end());
    // max_element returns the first maximum, and its 0-based index plus 1 gives the entry number.
    const int entry = int(most - usage.begin()) + 1;
    moveOver(analysis->UsagePlot, analysis->UsagePlot->pointOf(entry));
    EXPECT_TRUE(analysis->Status->text().endsWith(QStringLiteral("pixel: %1").arg(*most)))
        << analysis->Status->text().toStdString();
}

TEST_F(AnalysisWindowTest, OpensWithinTheScreenAndWhereItStoodLastTime)
{
    // Clears the saved placement under AnalisiMappa, so the first open uses the default placement.
    QSettings(QStringLiteral("Sfumatrix"), QStringLiteral("Sfumatrix")).remove(QStringLiteral("AnalisiMappa"));
    // The screen is 800 by 600, and its available area starts 24 pixels down.
    platform.screenMetrics = {QRect(0, 0, 800, 600), QRect(0, 24, 800, 576), 1.0, {}};
    // The frame the platform draws around windows, as the real platform measures it.
    platform.screenMetrics.frame = QMargins(window->geometry().left() - window->frameGeometry().left(),
                                            window->geometry().top() - window->frameGeometry().top(),
                                            window->frameGeometry().right() - window->geometry().right(),
                                            window->frameGeometry().bottom() - window->geometry().bottom());
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    EXPECT_TRUE(platform.screenMetrics.available.contains(analysis->frameGeometry()))
        << analysis->frameGeometry().width() << "x" << analysis->frameGeometry().height();
    // By default the frame is centred horizontally on the screen, within one pixel.
    EXPECT_LE(std::abs(analysis->frameGeometry().center().x() - 400), 1);

    // Moved and made as small as it goes: still within the screen.
    analysis->setGeometry(QRect(QPoint(100, 30), analysis->minimumSizeHint()));
    ASSERT_TRUE(platform.screenMetrics.available.contains(analysis->frameGeometry()));
    // The geometry at close is kept so it can be compared after a fresh main window reopens the
    // analysis.
    const QRect left = analysis->geometry();
    analysis->close();
    window.reset(); // a new run of the program
    window = std::make_unique<Form1>(state, platform, dialogs);
    window->Form_Load();
    window->show();
    analysis = open();
    ASSERT_NE(analysis, nullptr);
    // The reopened window takes the placement saved when it closed.
    EXPECT_EQ(analysis->geometry(), left);
}

TEST_F(AnalysisWindowTest, AScreenReaderMeetsAWindowWithItsTitleAndReadsTheSummaryValuesAndStrips)
{
    generate({kBlack, kOrange, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    // Returns "(none)" when an object has no accessible interface, so a failed comparison shows
    // that case plainly.
    const auto read = [](QObject* object, QAccessible::Text text) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        return accessible ? accessible->text(text) : QStringLiteral("(none)");
    };
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(analysis);
    ASSERT_NE(top, nullptr);
    // Screen readers meet the analysis window as a window named with its title.
    EXPECT_EQ(top->role(), QAccessible::Window);
    EXPECT_EQ(read(analysis, QAccessible::Name), QStringLiteral("Analisi della mappa"));

    // The summary: named, its line in the description, following the map.
    EXPECT_EQ(read(analysis->Summary, QAccessible::Name), QStringLiteral("Riepilogo dell'analisi"));
    EXPECT_TRUE(read(analysis->Summary, QAccessible::Description).startsWith(QStringLiteral("Salto massimo ")));
    // The summary's accessible description is its visible text. After a new map it must still
    // match, not a stale copy.
    EXPECT_EQ(read(analysis->Summary, QAccessible::Description), analysis->Summary->text());
    generate({kRed, kGreen, kBlue});
    EXPECT_EQ(read(analysis->Summary, QAccessible::Description), analysis->Summary->text());

    // A plot's values under the pointer, in the plot's own description and the status line's.
    moveOver(analysis->HuePlot, analysis->HuePlot->pointOf(90));
    EXPECT_TRUE(read(analysis->HuePlot, QAccessible::Description).startsWith(QStringLiteral("Voce 90: R ")))
        << read(analysis->HuePlot, QAccessible::Description).toStdString();
    // The status line's description mirrors its text, which the hover over the hue plot has just
    // filled.
    EXPECT_EQ(read(analysis->Status, QAccessible::Description), analysis->Status->text());
    EXPECT_EQ(read(analysis->HuePlot, QAccessible::Name), QStringLiteral("Grafico della tinta OKLab"));
    moveOver(analysis->HuePlot, analysis->HuePlot->pointOf(91));
    EXPECT_TRUE(read(analysis->HuePlot, QAccessible::Description).startsWith(QStringLiteral("Voce 91: R ")));
    // Leaving the plot removes the entry reading from its description, but some description
    // remains.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(analysis->HuePlot, &leave);
    EXPECT_FALSE(read(analysis->HuePlot, QAccessible::Description).startsWith(QStringLiteral("Voce")));
    EXPECT_FALSE(read(analysis->HuePlot, QAccessible::Description).isEmpty());

    // Each strip: named with the view and its severity, described by what it shows.
    const QString protan = read(analysis->ProtanStrip, QAccessible::Description);
    EXPECT_EQ(read(analysis->GreyStrip, QAccessible::Name), QStringLiteral("La mappa in scala di grigi"));
    EXPECT_TRUE(read(analysis->GreyStrip, QAccessible::Description).startsWith(QStringLiteral("Salto massimo ")));
    EXPECT_TRUE(protan.startsWith(QStringLiteral("Salto massimo "))) << protan.toStdString();
    // The chosen severity appears in the strip's name as a percentage. The strip's description
    // changes with the simulation it shows.
    analysis->Severity->setValue(40);
    EXPECT_EQ(read(analysis->ProtanStrip, QAccessible::Name),
              QStringLiteral("La mappa vista con la protanomalia al 40 %"));
    EXPECT_NE(read(analysis->ProtanStrip, QAccessible::Description), protan);
    EXPECT_TRUE(read(analysis->ProtanStrip, QAccessible::Description).startsWith(QStringLiteral("Salto massimo ")));
}

TEST_F(AnalysisWindowTest, EscapeClosesTheWindow)
{
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    analysis->Threshold->setFocus();
    // Escape pressed on a focused control closes only the analysis window. The main window stays
    // visible.
    QTest::keyClick(analysis->Threshold, Qt::Key_Escape);
    EXPECT_FALSE(analysis->isVisible());
    EXPECT_TRUE(window->isVisible());
}

// The numbered labels of the largest steps, placed apart.
struct LabelCase {
    const char* what;
    // The label rectangles in priority order: the first one is placed before the others.
    std::vector<QRectF> wanted;
};

TEST(LabelPlacement, LabelsWithRoomStayWhereTheyAskAndNeighboursNeverOverlap)
{
    const QRectF bounds(0, 0, 420, 170);
    const LabelCase cases[] = {
        {"apart", {{100, 50, 20, 14}, {200, 60, 20, 14}, {300, 40, 20, 14}}},
        {"neighbouring bars", {{100, 50, 20, 14}, {101.6, 50, 20, 14}, {103.2, 51, 20, 14}}},
        {"at the top, side by side", {{200, 20, 20, 14}, {201, 20, 20, 14}, {199, 20, 20, 14}}},
        {"beyond the scale beside a numbered one",
         {{20, 22, 80, 14}, {90, 22, 20, 14}, {22, 36, 80, 14}}},
        {"at the right edge", {{400, 100, 20, 14}, {401, 100, 20, 14}, {399.5, 100, 20, 14}}},
        {"no room inside", {{0, 0, 20, 14}, {0, 0, 20, 14}, {0, 0, 20, 14}}},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // For "no room inside", the bounds are a single label's size, so containment and position
        // are not checked and only sizes and non-overlap are.
        const QRectF tight = std::string(c.what) == "no room inside" ? QRectF(0, 0, 20, 14) : bounds;
        const std::vector<QRectF> placed = PlaceLabels(c.wanted, tight);
        ASSERT_EQ(placed.size(), c.wanted.size());
        // The first label always keeps the place it asked for.
        EXPECT_EQ(placed.front(), c.wanted.front());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].size(), c.wanted[i].size());
            if (tight == bounds) {
                EXPECT_TRUE(bounds.contains(placed[i])) << i;
                // A label that does not meet any label placed before it must stay exactly where it
                // asked.
                bool free = true;
                for (std::size_t j = 0; j < i; ++j)
                    free = free && !c.wanted[i].intersects(placed[j]);
                if (free) {
                    EXPECT_EQ(placed[i], c.wanted[i]) << i;
                }
                // Near where it asked: within a label's height and width.
                EXPECT_LE(std::abs(placed[i].center().y() - c.wanted[i].center().y()), 2 * 14.0 + 0.01) << i;
            }
            // No two placed labels may intersect, even when there is no room.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(placed[i].intersects(placed[j])) << i << " and " << j;
        }
    }
}

// Drawing the L curve with the pointer: the entries passed over take the
// drawn lightness within 0.005, the rest stay, the bar follows while the
// button is held, and the drawing is one step that Annulla takes back. A
// press that does not move is still only a click.
TEST_F(AnalysisWindowTest, DrawingTheLightnessCurveIsOneStep)
{
    generate({kBlack, kOrange, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    const MapTableType before = state.MapTable;
    const QImage barBefore = window->Picture2->image();
    EntryPlot* plot = analysis->LightnessPlot;
    // Builds mouse events with an explicit button and held-buttons state, so presses, drags and
    // releases can be sent directly to the plot.
    const auto send = [plot](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, plot->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(plot, &event);
    };
    // Takes the pixel row for L 0.55, then reads back the value that row stands for, so the
    // expected lightness already includes pixel rounding.
    const int y = static_cast<int>(plot->yOf(0.55));
    const double drawn = plot->valueAt(y);
    send(QEvent::MouseButtonPress, {plot->pointOf(100).x(), y}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {plot->pointOf(100).x(), y}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(state.MapTable, before); // a click

    send(QEvent::MouseButtonPress, {plot->pointOf(100).x(), y}, Qt::LeftButton, Qt::LeftButton);
    // A move with the button held starts a trial: the main window shows it and the bar image
    // changes before any release.
    send(QEvent::MouseMove, {plot->pointOf(120).x(), y}, Qt::NoButton, Qt::LeftButton);
    EXPECT_TRUE(window->trialShown());
    EXPECT_NE(window->Picture2->image(), barBefore);
    send(QEvent::MouseMove, {plot->pointOf(140).x(), y}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {plot->pointOf(140).x(), y}, Qt::LeftButton, Qt::NoButton);
    // Release ends the trial. Entries 100 to 140 inclusive take the drawn lightness, and all other
    // entries keep their values.
    EXPECT_FALSE(window->trialShown());
    for (int k = 1; k <= kMapEntries; ++k) {
        if (k >= 100 && k <= 140)
            EXPECT_NEAR(design::OkLabOf(state.MapTable(k)).L, drawn, 0.005) << k;
        else
            ASSERT_EQ(state.MapTable(k), before(k)) << k;
    }
    // The undo action is named after the drawn curve, and one trigger restores the whole drawing.
    EXPECT_EQ(window->tools().undoAction->text(), QStringLiteral("&Annulla curva della luminosità"));
    window->tools().undoAction->trigger();
    EXPECT_EQ(state.MapTable, before);
}

// The same by keyboard on the chroma curve: Right chooses the entry, Up
// raises its chroma a hundredth of the scale, as one step.
TEST_F(AnalysisWindowTest, TheArrowsStepACurveByKeyboard)
{
    generate({kBlack, kOrange, kWhite});
    AnalysisWindow* analysis = open();
    ASSERT_NE(analysis, nullptr);
    const MapTableType before = state.MapTable;
    EntryPlot* plot = analysis->ChromaPlot;
    plot->setFocus();
    // Fifty-nine presses of Right land on entry 60, so the keyboard entry starts at entry 1 here.
    for (int i = 0; i < 59; ++i)
        QTest::keyClick(plot, Qt::Key_Right);
    EXPECT_EQ(plot->keyboardEntry(), 60);
    const double chroma = design::OkLchOf(design::OkLabOf(before(60))).C;
    // One Up press is expected to move chroma by a hundredth of the plot's scale. The scale's ends
    // are read at rows computed for values far beyond it on either side.
    const double step = (plot->valueAt(plot->yOf(1e9)) - plot->valueAt(plot->yOf(-1e9))) / 100.0;
    QTest::keyClick(plot, Qt::Key_Up);
    EXPECT_NEAR(design::OkLchOf(design::OkLabOf(state.MapTable(60))).C, chroma + step, 0.005);
    // Only entry 60 changes, and undo restores the table as one step.
    for (int k = 1; k <= kMapEntries; ++k) {
        if (k != 60) {
            ASSERT_EQ(state.MapTable(k), before(k)) << k;
        }
    }
    EXPECT_EQ(window->tools().undoAction->text(), QStringLiteral("&Annulla curva della croma"));
    window->tools().undoAction->trigger();
    EXPECT_EQ(state.MapTable, before);
}

} // namespace
} // namespace sfumatrix

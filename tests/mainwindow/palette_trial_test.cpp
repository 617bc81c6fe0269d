// The palette windows seen from the main window: their maps on trial on the
// colour bar and in the preview, and the map chosen as one step.

#include "window_fixture.h"

#include "fractal_canvas.h"
#include "fractal_preview.h"
#include "key_markers.h"
#include "list_box.h"
#include "map_generation.h"
#include "positioned_keys.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <deque>

namespace sfumatrix {
namespace {

// A map unlike any the key lists below generate: three channels running
// their own ways, with a few turns.
MapTableType TrialMap(int shift)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const int t = k - 1;
        map(k) = MapEntry{static_cast<std::int16_t>((t * 3 + shift) % 256), static_cast<std::int16_t>(255 - t),
                          static_cast<std::int16_t>(t < 128 ? 2 * t : 2 * (255 - t))};
    }
    return map;
}

struct Seen {
    PaletteState state;
    std::vector<std::string> list;
    QImage bar;
    QString barDescription;
    bool markersShown = false;
    QString undoText;
    bool operator==(const Seen&) const = default;
};

class PaletteTrialTest : public WindowTest {
protected:
    Seen seen() const
    {
        return {state,
                listLines(),
                window->Picture2->image(),
                window->Picture2->accessibleDescription(),
                window->tools().keyMarkers->isVisible(),
                window->tools().undoAction->text()};
    }

    // Black to white generated and drawn, its keys then positioned exactly.
    void makePositionedMap()
    {
        appendKeys({kBlack, kOrange, kWhite});
        window->Command7->click();
        dialogs.numbers.push_back(0);
        window->tools().exactSynthesisAction->trigger();
        takeMessages();
    }
};

struct PaletteWindow {
    const char* stepName;
    QAction* MainWindowTools::*action;
    std::deque<ScriptedDialogs::PaletteAnswer> ScriptedDialogs::*answers;
};

const PaletteWindow kWindows[] = {
    {"mappa casuale", &MainWindowTools::randomMapAction, &ScriptedDialogs::randomPalettes},
    {"regolazione dei colori", &MainWindowTools::adjustColoursAction, &ScriptedDialogs::adjustedPalettes},
    {"mappa da un'immagine", &MainWindowTools::imageMapAction, &ScriptedDialogs::imagePalettes},
    {"uniformazione della mappa", &MainWindowTools::equaliseAction, &ScriptedDialogs::equalisedPalettes},
};

// While the window is open every map it makes shows on the bar and in the
// preview; Annulla puts back exactly what they showed, and nothing else
// has changed: not the palette, not the history.
TEST_F(PaletteTrialTest, TrialsShowOnTheBarAndInThePreviewAndAnnullaPutsBackWhatWasShown)
{
    makePositionedMap();
    FractalPreview* preview = openPreview({96, 72});
    const Seen before = seen();
    const QImage previewBefore = preview->Canvas->image();
    ASSERT_TRUE(before.markersShown);

    for (const PaletteWindow& palette : kWindows) {
        (dialogs.*palette.answers).push_back({TrialMap(0), false});
        std::vector<QImage> barsShown;
        dialogs.whilePaletteWindowOpen = [&](const Dialogs::TrialMap& trial) {
            EXPECT_TRUE(window->trialShown());
            EXPECT_EQ(preview->shownMap(), TrialMap(0));
            EXPECT_NE(preview->Canvas->image(), previewBefore);
            EXPECT_NE(window->Picture2->image(), before.bar);
            EXPECT_FALSE(window->tools().keyMarkers->isVisible()); // they point at the palette's keys
            EXPECT_EQ(state, before.state);
            barsShown.push_back(window->Picture2->image());
            trial(TrialMap(100)); // a second map replaces the first
            EXPECT_EQ(preview->shownMap(), TrialMap(100));
            barsShown.push_back(window->Picture2->image());
        };
        (window->tools().*palette.action)->trigger();
        EXPECT_FALSE(window->trialShown());
        EXPECT_TRUE(seen() == before) << palette.stepName;
        EXPECT_EQ(preview->shownMap(), before.state.MapTable);
        EXPECT_EQ(preview->Canvas->image(), previewBefore) << palette.stepName;
        ASSERT_EQ(barsShown.size(), 2u);
        EXPECT_NE(barsShown[0], barsShown[1]);

        // What the trial showed is what the palette shows once chosen.
        (dialogs.*palette.answers).push_back({TrialMap(100), true});
        dialogs.whilePaletteWindowOpen = nullptr;
        (window->tools().*palette.action)->trigger();
        EXPECT_EQ(window->Picture2->image(), barsShown[1]) << palette.stepName;
        window->tools().undoAction->trigger();
        EXPECT_TRUE(seen() == before) << palette.stepName;
    }
    EXPECT_EQ(dialogs.randomPaletteRequests, 2);
    EXPECT_EQ(dialogs.imagePaletteRequests, 2);
    EXPECT_EQ(dialogs.adjustRequests, std::vector<MapTableType>(2, before.state.MapTable));
    // "Uniforma" opens on the map with the preview's pixels per entry.
    ASSERT_EQ(dialogs.equaliseRequests.size(), 2u);
    EXPECT_EQ(dialogs.equaliseRequests[0].current, before.state.MapTable);
    ASSERT_TRUE(dialogs.equaliseRequests[0].use.has_value());
    const EntryUsage usage = preview->usage();
    EXPECT_TRUE(std::equal(usage.begin(), usage.end(), dialogs.equaliseRequests[0].use->begin()));
}

// OK: the keys become the map's exact synthesis, positioned, the map
// generated from them is the one chosen, and all of it is one step that
// Annulla takes back whole and Ripeti brings again.
TEST_F(PaletteTrialTest, TheMapChosenBecomesTheExactSynthesisAsOneNamedStep)
{
    appendKeys({kRed, kBlue});
    window->Command7->click();
    const Seen before = seen();
    for (const PaletteWindow& palette : kWindows) {
        (dialogs.*palette.answers).push_back({TrialMap(7), true});
        (window->tools().*palette.action)->trigger();
        EXPECT_EQ(window->tools().undoAction->text().toStdString(), std::string("&Annulla ") + palette.stepName);
        EXPECT_TRUE(state.positioned());
        EXPECT_EQ(PositionedKeysOf(state), FitKeyColors(TrialMap(7), 0));
        EXPECT_EQ(state.MapTable, TrialMap(7));
        EXPECT_EQ(GeneratePositionedMap(PositionedKeysOf(state)).map, TrialMap(7));
        EXPECT_EQ(state.MapGenerated, kTrue);
        const Seen after = seen();
        window->tools().undoAction->trigger();
        EXPECT_TRUE(seen() == before) << palette.stepName;
        window->tools().redoAction->trigger();
        EXPECT_EQ(seen().state, after.state);
        EXPECT_EQ(seen().bar, after.bar);
        window->tools().undoAction->trigger();
    }
    // Without a preview there is no use to weigh by.
    ASSERT_FALSE(dialogs.equaliseRequests.empty());
    EXPECT_FALSE(dialogs.equaliseRequests.back().use.has_value());
}

// Another window (a palette library) drives the same trial from outside a
// command: applying ends the trial and is a step of its own.
TEST_F(PaletteTrialTest, TheTrialApiWorksFromOutsideACommand)
{
    appendKeys({kBlack, kWhite});
    window->Command7->click();
    const Seen before = seen();
    window->showTrial(TrialMap(3));
    EXPECT_TRUE(window->trialShown());
    EXPECT_EQ(state, before.state);
    window->endTrial();
    EXPECT_TRUE(seen() == before);
    window->showTrial(TrialMap(3));
    window->applyMap(TrialMap(3), QStringLiteral("mappa dalla raccolta"));
    EXPECT_FALSE(window->trialShown());
    EXPECT_EQ(state.MapTable, TrialMap(3));
    EXPECT_EQ(window->tools().undoAction->text(), "&Annulla mappa dalla raccolta");
    window->tools().undoAction->trigger();
    EXPECT_TRUE(seen() == before);
}

TEST_F(PaletteTrialTest, RegolaIColoriNeedsAMapAndOpensOnTheKeysAsTheyAreNow)
{
    for (const int keys : {0, 1}) {
        if (keys == 1)
            appendKeys({kOrange});
        window->tools().adjustColoursAction->trigger(); // a window that opened would throw: no answer is scripted
        EXPECT_EQ(takeMessages(), std::vector<MessageBoxRequest>{Refusal(
                                      "Non è possibile regolare i colori se non vengono selezionati almeno 2 colori o "
                                      "caricato un file *.map.")});
    }
    window->Command7->click();
    appendKeys({kBlue}); // not generated yet
    const Seen before = seen();
    dialogs.adjustedPalettes.push_back({TrialMap(0), false});
    window->tools().adjustColoursAction->trigger();
    std::vector<KeyColor> keys;
    for (int key = 1; key <= state.keyCount(); ++key)
        keys.push_back(state.KeyColors(key));
    ASSERT_EQ(dialogs.adjustRequests.size(), 1u);
    EXPECT_EQ(dialogs.adjustRequests[0], GenerateMap(keys).map);
    EXPECT_TRUE(seen() == before); // cancelled: not even the generation is a step
}

} // namespace
} // namespace sfumatrix

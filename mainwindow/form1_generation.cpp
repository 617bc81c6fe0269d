// Generating the map, refreshing the colour bar and auto-refresh.

#include "form1.h"

#include "listing_text.h"
#include "map_generation.h"
#include "picture_box.h"
#include "platform.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QtDebug>

#include <exception>

namespace sfumatrix {

void Form1::Command2_Click()
{
    if (!state_.canGenerate()) {
        platform_.messageBox(Refusal(tr(
            "Non è possibile generare il file *.map se non vengono selezionati almeno 2 colori.")));
        return;
    }
    nameStep(tr("generazione della mappa"));
    setLoadEnabled(false);
    platform_.processPendingEvents();
    state_.MapGenerated = kTrue;
    GenerateMapInto(state_);

    showKeyListWith(GeneratedMapListing(state_.MapTable));
    listing_ = Listing::GeneratedMap;
}

void Form1::Genera_Click() { Command2_Click(); }

void Form1::Command7_Click()
{
    Command2_Click();
    DrawColorBar(Picture2);
}

void Form1::Check1_Click()
{
    if (Check1->isChecked()) {
        Command2->setEnabled(false);
        Genera->setEnabled(false);
        state_.AutoRefresh = kTrue;
        Command7->hide();
        Picture2->move(Picture2->x(), 16);
        Picture2->resize(Picture2->width(), 369);
    } else {
        Command2->setEnabled(true);
        Genera->setEnabled(true);
        state_.AutoRefresh = kFalse;
        Picture2->move(Picture2->x(), 48);
        Picture2->resize(Picture2->width(), 337);
        Command7->show();
    }
    if (state_.canGenerate()) {
        Command2_Click();
        DrawColorBar(Picture2);
    } else {
        blankColorBar();
    }
}

// Run by each key list editor once its change and the key list text are done.
// Its own clearing rule for the bar, if any, stays in the editor.
void Form1::RunAutoRefreshStep()
{
    if (state_.AutoRefresh != kTrue || !state_.canGenerate())
        return;
    try {
        Command2_Click();
        DrawColorBar(Picture2);
    } catch (const std::exception& failure) {
        // The edit itself is complete; the click ends here without a message.
        qWarning("auto-refresh failed: %s", failure.what());
    }
}

} // namespace sfumatrix

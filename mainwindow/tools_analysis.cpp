// "Analisi della mappa": its item in the Strumenti menu and the window it opens.

#include "main_window_tools.h"

#include "analysis_window.h"
#include "command_wiring.h"
#include "fractal_preview.h"
#include "tool_host.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void MainWindowTools::buildAnalysisActions()
{
    analysisAction = addCommand(host_, toolsMenu, tr("A&nalisi della mappa..."),
                                this, &MainWindowTools::openAnalysis);
    analysisAction->setObjectName(QStringLiteral("Analisi_mappa"));
}

void MainWindowTools::openAnalysis()
{
    if (!analysis_) {
        analysis_ = new AnalysisWindow(state_, platform_);
        // Every command ends with this; the window measures the map again when it differs.
        host_.whenPaletteChanged(analysis_, [analysis = analysis_.data()] { analysis->followPalette(); });
        connect(analysis_, &AnalysisWindow::entryChosen, this, &MainWindowTools::selectEntry);
        connect(analysis_, &AnalysisWindow::curveTrial, this, [this](const MapTableType& map) { host_.showTrial(map); });
        connect(analysis_, &AnalysisWindow::curveEdited, this,
                [this](const MapTableType& map, const QString& stepName) { host_.applyMap(map, stepName); });
        connectUsage();
    }
    analysis_->showAnalysis();
}

AnalysisWindow* MainWindowTools::analysisWindow() const { return analysis_; }

// The preview's pixels per entry go to the analysis window once both are
// open; the current ones at once, the next ones as they change.
void MainWindowTools::connectUsage()
{
    if (!preview_ || !analysis_)
        return;
    connect(preview_, &FractalPreview::usageChanged, analysis_, &AnalysisWindow::showUsage);
    if (preview_->escapeImage())
        analysis_->showUsage(preview_->usage());
}

} // namespace sfumatrix

// "Analisi della mappa": its item in the Strumenti menu and the window it opens.

#include "form1.h"

#include "analysis_window.h"
#include "fractal_preview.h"

#include <QAction>
#include <QMenu>

namespace sfumatrix {

void Form1::buildAnalysisActions()
{
    Analisi_mappa = Strumenti->addAction(tr("A&nalisi della mappa..."), this,
                                         [this] { runCommand([this] { Analisi_mappa_Click(); }); });
    Analisi_mappa->setObjectName(QStringLiteral("Analisi_mappa"));
}

void Form1::Analisi_mappa_Click()
{
    if (!analysis_) {
        analysis_ = new AnalysisWindow(state_);
        // Every command ends with this signal; the window measures the map again when it differs.
        connect(this, &Form1::paletteChanged, analysis_, &AnalysisWindow::followPalette);
        connect(analysis_, &AnalysisWindow::entryChosen, this, &Form1::selectEntry);
        connectUsage();
    }
    analysis_->showAnalysis();
}

AnalysisWindow* Form1::analysisWindow() const { return analysis_; }

// The preview's pixels per entry go to the analysis window once both are
// open; the current ones at once, the next ones as they change.
void Form1::connectUsage()
{
    if (!preview_ || !analysis_)
        return;
    connect(preview_, &FractalPreview::usageChanged, analysis_, &AnalysisWindow::showUsage);
    if (preview_->escapeImage())
        analysis_->showUsage(preview_->usage());
}

} // namespace sfumatrix

// "Analisi della mappa": its item in the Strumenti menu and the window it opens.

#include "form1.h"

#include "analysis_window.h"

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
        connect(analysis_, &AnalysisWindow::entryChosen, this, &Form1::chooseEntry);
    }
    analysis_->showAnalysis();
}

AnalysisWindow* Form1::analysisWindow() const { return analysis_; }

// The one place where an entry chosen in the analysis window reaches the
// main window; it selects nothing yet.
void Form1::chooseEntry(int entry) { (void)entry; }

} // namespace sfumatrix

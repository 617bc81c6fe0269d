// The "Uniforma" dialog: options, the two scores, the strips and the trial.

#include "equalise_dialog.h"

#include "map_strip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace sfumatrix {

// The current map and the use are copied in. Each control's change calls remake(), which also runs
// once at the end.
EqualiseDialog::EqualiseDialog(const MapTableType& current, const std::optional<analysis::EntryUse>& use, Trial trial,
                               QWidget* parent)
    : QDialog(parent), current_(current), use_(use), trial_(std::move(trial))
{
    setWindowTitle(tr("Uniforma la mappa"));

    Measure = new QComboBox(this);
    // Each item's data holds the PathMeasure as an int; options() casts it back.
    Measure->addItem(tr("Luminosità (ΔL in OKLab)"), static_cast<int>(analysis::PathMeasure::lightness));
    Measure->addItem(tr("Colore (distanza in OKLab)"), static_cast<int>(analysis::PathMeasure::colour));
    Measure->addItem(tr("CIEDE2000"), static_cast<int>(analysis::PathMeasure::ciede2000));
    Measure->setAccessibleName(tr("Misura dei passi"));
    Measure->setToolTip(tr("Che cosa deve crescere a passi uguali da una voce alla successiva"));

    Cyclic = new QCheckBox(tr("&Ciclica"), this);
    Cyclic->setAccessibleName(tr("Ciclica"));
    Cyclic->setToolTip(tr("Conta anche il passo dalla voce 256 alla 1, per le mappe che si ripetono"));

    WeighByUse = new QCheckBox(tr("&Pesata sull'uso dell'anteprima"), this);
    WeighByUse->setAccessibleName(tr("Pesata sull'uso dell'anteprima"));
    // Without a picture in the preview there are no uses to weigh by, so the box is disabled and
    // its tooltip says why.
    WeighByUse->setEnabled(use_.has_value());
    WeighByUse->setToolTip(use_ ? tr("Dà più spazio alle voci che l'immagine dell'anteprima usa di più")
                                : tr("Serve un'immagine nell'anteprima frattale"));

    CloseCycle = new QCheckBox(tr("C&hiudi il ciclo"), this);
    CloseCycle->setAccessibleName(tr("Chiudi il ciclo"));
    CloseCycle->setToolTip(tr("Fonde le ultime voci verso la prima, perché il passaggio dalla 256 alla 1 non salti"));

    auto* form = new QFormLayout;
    auto* measureLabel = new QLabel(tr("&Misura:"), this);
    measureLabel->setBuddy(Measure);
    form->addRow(measureLabel, Measure);
    form->addRow(Cyclic);
    form->addRow(WeighByUse);
    form->addRow(CloseCycle);

    Score = new QLabel(this);
    Score->setAccessibleName(tr("Uniformità prima e dopo"));
    Score->setToolTip(tr("Scarto quadratico medio dei passi dalla loro media, in percento della media: più è basso, "
                         "più la mappa è uniforme"));

    Before = new MapStrip(tr("Mappa prima"), this);
    // Before stays fixed on the opening map; only After follows remake().
    Before->setMap(current_);
    After = new MapStrip(tr("Mappa dopo"), this);
    auto* strips = new QGridLayout;
    strips->addWidget(new QLabel(tr("Prima:"), this), 0, 0);
    strips->addWidget(Before, 0, 1);
    strips->addWidget(new QLabel(tr("Dopo:"), this), 1, 0);
    strips->addWidget(After, 1, 1);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK's text is set plainly, and Cancel is renamed "Annulla" with its mnemonic.
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Annulla"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Score);
    layout->addLayout(strips);
    layout->addWidget(Buttons);
    setMinimumWidth(480);

    connect(Measure, &QComboBox::currentIndexChanged, this, &EqualiseDialog::remake);
    for (QCheckBox* box : {Cyclic, WeighByUse, CloseCycle})
        connect(box, &QCheckBox::toggled, this, &EqualiseDialog::remake);
    // Run in the constructor so the score, the After strip, the trial and map() are ready before
    // the dialog shows.
    remake();
}

analysis::EqualiseOptions EqualiseDialog::options() const
{
    analysis::EqualiseOptions options;
    options.measure = static_cast<analysis::PathMeasure>(Measure->currentData().toInt());
    options.cyclic = Cyclic->isChecked();
    // Use weights apply only when the box is both enabled and checked.
    if (WeighByUse->isEnabled() && WeighByUse->isChecked())
        options.use = use_;
    return options;
}

void EqualiseDialog::remake()
{
    const analysis::EqualiseOptions chosen = options();
    analysis::Equalised even = analysis::Equalise(current_, chosen);
    // The default locale is used here, with one decimal and " %" after it.
    const auto percent = [](double value) { return QLocale().toString(value, 'f', 1) + QStringLiteral(" %"); };
    // "Before" uses the same measure and cyclic flag as "after", so the two scores can be
    // compared.
    const QString before = percent(analysis::Unevenness(current_, chosen.measure, chosen.cyclic));
    // With nothing to even out, map() becomes nullopt, OK is disabled, After shows the current
    // map, and the trial gets the current map back, replacing any earlier trial.
    if (!even.map) {
        equalised_.reset();
        Score->setText(tr("Uniformità: %1. La mappa non ha nulla da uniformare con questa misura.").arg(before));
        After->setMap(current_);
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        if (trial_)
            trial_(current_);
        return;
    }
    MapTableType result = *even.map;
    QString closing;
    // The cycle is closed after equalising. The number of blended entries is reported; 0 means it
    // was already closed.
    if (CloseCycle->isChecked()) {
        const analysis::ClosedCycle closed = analysis::CloseCycle(result, chosen.measure);
        result = closed.map;
        closing = closed.blended == 0 ? tr(" Il ciclo era già chiuso.")
                                      : tr(" Ciclo chiuso: voci fuse in fondo alla mappa, %1.").arg(closed.blended);
    }
    // The "after" score is measured on the final map, closing included.
    Score->setText(tr("Uniformità: prima %1, dopo %2.")
                       .arg(before, percent(analysis::Unevenness(result, chosen.measure, chosen.cyclic)))
                   + closing);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
    // The trial runs only when the map differs from the last one kept. After the nothing-to-even
    // branch, equalised_ is empty, so the next result always counts as changed and replaces the
    // current map that was shown on trial.
    const bool changed = !equalised_ || *equalised_ != result;
    equalised_ = result;
    After->setMap(result);
    if (changed && trial_)
        trial_(result);
}

} // namespace sfumatrix

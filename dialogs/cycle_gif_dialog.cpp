// The GIF dialog: size, frames and delay, with the length they make.
#include "cycle_gif_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sfumatrix {

namespace {

// The limits of the animation core (cycle_gif.h) and of the preview's PNG.
constexpr int kLargestSide = 8192;
constexpr int kMostFrames = 256;
constexpr int kLongestDelay = 6000;

// Returns a spin box with no parent; it becomes the dialog's child once the form that holds it is
// installed. The range is set before the value, so QSpinBox clamps an initial value outside it (a
// width of 10000 opens as 8192).
QSpinBox* NumberBox(int minimum, int maximum, int value, const QString& suffix)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

} // namespace

CycleGifDialog::CycleGifDialog(const CycleGifSettings& initial, bool smooth, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Salva animazione GIF"));
    Width = NumberBox(1, kLargestSide, initial.width, tr(" pixel"));
    Height = NumberBox(1, kLargestSide, initial.height, tr(" pixel"));
    Frames = NumberBox(1, kMostFrames, initial.frames, {});
    Delay = NumberBox(1, kLongestDelay, initial.delayCentiseconds, tr(" centesimi di secondo"));
    // Screen readers get a full name without the mnemonic "&" and colon that the visible captions
    // below carry.
    const std::pair<QSpinBox*, QString> names[] = {{Width, tr("Larghezza dell'animazione")},
                                                   {Height, tr("Altezza dell'animazione")},
                                                   {Frames, tr("Fotogrammi per ciclo")},
                                                   {Delay, tr("Durata di ogni fotogramma")}};
    for (const auto& [box, name] : names)
        box->setAccessibleName(name);

    auto* form = new QFormLayout;
    const std::pair<QSpinBox*, QString> captions[] = {{Width, tr("&Larghezza:")},
                                                      {Height, tr("&Altezza:")},
                                                      {Frames, tr("&Fotogrammi per ciclo:")},
                                                      {Delay, tr("&Durata di ogni fotogramma:")}};
    for (const auto& [box, caption] : captions) {
        auto* label = new QLabel(caption);
        // The buddy lets the caption's Alt+letter move focus to its box.
        label->setBuddy(box);
        form->addRow(label, box);
    }
    length_ = new QLabel;
    form->addRow(length_);

    QString note = tr("Un ciclo completo percorre le 256 voci della mappa; i fotogrammi lo dividono in parti uguali "
                      "e l'animazione si ripete senza fine.");
    // With a smooth preview, a second paragraph explains that each GIF pixel shows its entry's
    // plain colour.
    if (smooth)
        note += QLatin1Char('\n')
            + tr("Il GIF non può sfumare tra due voci: ogni pixel mostra il colore della sua voce, come senza "
                 "\"Colori sfumati\".");
    Note = new QLabel(note);
    Note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(Note);
    layout->addWidget(buttons);

    // Only frames and delay change the cycle's length, so width and height are not connected.
    for (QSpinBox* box : {Frames, Delay})
        connect(box, &QSpinBox::valueChanged, this, &CycleGifDialog::describeLength);
    // Run once here so the length label is filled before any value changes.
    describeLength();
}

void CycleGifDialog::describeLength()
{
    // Frames times centiseconds, over 100, gives seconds: the defaults 64 × 4 = 256 give 2.56. The
    // largest product, 256 × 6000, still fits in an int.
    const double seconds = Frames->value() * Delay->value() / 100.0;
    // The Italian locale is fixed, so the decimal separator is a comma whatever the system locale
    // is, as in "2,56".
    length_->setText(tr("Un ciclo dura %1 secondi.").arg(QLocale(QLocale::Italian).toString(seconds, 'f', 2)));
}

CycleGifSettings CycleGifDialog::settings() const
{
    // The values come in the same order as CycleGifSettings' fields: width, height, frames, delay.
    return {Width->value(), Height->value(), Frames->value(), Delay->value()};
}

} // namespace sfumatrix

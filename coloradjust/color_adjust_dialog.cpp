#include "color_adjust_dialog.h"

#include "map_strip.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <cmath>

namespace sfumatrix {

namespace {

const ColorAdjustDialog::Scale kLinear{[](double value) { return static_cast<int>(std::lround(value)); },
                                       [](int position) { return static_cast<double>(position); }};
// Gamma 0.1..10 with 1 in the middle: a hundredth of a decade a step.
const ColorAdjustDialog::Scale kDecades{[](double value) { return static_cast<int>(std::lround(100 * std::log10(value))); },
                                        [](int position) { return std::pow(10.0, position / 100.0); }};

} // namespace

ColorAdjustDialog::ColorAdjustDialog(const MapTableType& current, Trial trial, QWidget* parent)
    : QDialog(parent), current_(current), adjusted_(current), trial_(std::move(trial))
{
    setWindowTitle(tr("Regola i colori"));
    const design::Adjustment identity;
    Hue = makeSetting(tr("Tonalità, in gradi"), -180, 180, identity.hueDegrees, 0, kLinear);
    Chroma = makeSetting(tr("Croma, in percento"), 0, 400, identity.chromaPercent, 0, kLinear);
    Lightness = makeSetting(tr("Luminosità"), -100, 100, identity.lightnessShift, 0, kLinear);
    Contrast = makeSetting(tr("Contrasto, in percento"), 0, 400, identity.contrastPercent, 0, kLinear);
    Gamma = makeSetting(QStringLiteral("Gamma"), 0.1, 10, identity.gamma, 2, kDecades);
    Hue.field->setSuffix(QStringLiteral("°"));
    Chroma.field->setSuffix(QStringLiteral(" %"));
    Contrast.field->setSuffix(QStringLiteral(" %"));

    auto* grid = new QGridLayout;
    const std::pair<QString, Setting*> rows[] = {{tr("&Tonalità:"), &Hue},
                                                 {tr("&Croma:"), &Chroma},
                                                 {tr("&Luminosità:"), &Lightness},
                                                 {tr("Cont&rasto:"), &Contrast},
                                                 {tr("&Gamma:"), &Gamma}};
    int row = 0;
    for (const auto& [text, setting] : rows) {
        auto* label = new QLabel(text, this);
        label->setBuddy(setting->slider);
        grid->addWidget(label, row, 0);
        grid->addWidget(setting->slider, row, 1);
        grid->addWidget(setting->field, row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);

    Reset = new QPushButton(tr("&Valori iniziali"), this);
    Reset->setAccessibleName(tr("Valori iniziali"));
    Reset->setAutoDefault(false);
    connect(Reset, &QPushButton::clicked, this, &ColorAdjustDialog::resetValues);

    Before = new MapStrip(tr("Mappa prima"), this);
    Before->setMap(current_);
    After = new MapStrip(tr("Mappa dopo"), this);
    auto* strips = new QGridLayout;
    strips->addWidget(new QLabel(tr("Prima:"), this), 0, 0);
    strips->addWidget(Before, 0, 1);
    strips->addWidget(new QLabel(tr("Dopo:"), this), 1, 0);
    strips->addWidget(After, 1, 1);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Annulla"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Reset, 0, Qt::AlignLeft);
    layout->addLayout(strips);
    layout->addWidget(Buttons);
    setMinimumWidth(480);

    remake();
}

ColorAdjustDialog::Setting ColorAdjustDialog::makeSetting(const QString& name, double lowest, double highest,
                                                          double initial, int decimals, const Scale& scale)
{
    Setting setting{new QSlider(Qt::Horizontal, this), new QDoubleSpinBox(this)};
    setting.slider->setRange(scale.position(lowest), scale.position(highest));
    setting.slider->setValue(scale.position(initial));
    setting.slider->setAccessibleName(name + tr(", cursore"));
    setting.field->setRange(lowest, highest);
    setting.field->setDecimals(decimals);
    setting.field->setSingleStep(decimals == 0 ? 1 : 0.05);
    setting.field->setValue(initial);
    setting.field->setAccessibleName(name);
    // The slider and the field follow each other; the field holds the value.
    QSlider* slider = setting.slider;
    QDoubleSpinBox* field = setting.field;
    connect(slider, &QSlider::valueChanged, this, [field, scale](int position) {
        if (scale.position(field->value()) != position)
            field->setValue(scale.value(position));
    });
    connect(field, &QDoubleSpinBox::valueChanged, this, [this, slider, scale](double value) {
        const QSignalBlocker quiet(slider);
        slider->setValue(scale.position(value));
        remake();
    });
    return setting;
}

design::Adjustment ColorAdjustDialog::adjustment() const
{
    design::Adjustment adjustment;
    adjustment.hueDegrees = Hue.field->value();
    adjustment.chromaPercent = Chroma.field->value();
    adjustment.lightnessShift = Lightness.field->value();
    adjustment.contrastPercent = Contrast.field->value();
    adjustment.gamma = Gamma.field->value();
    return adjustment;
}

void ColorAdjustDialog::resetValues()
{
    // One new map for the whole reset, not one per setting.
    const design::Adjustment identity;
    resetting_ = true;
    Hue.field->setValue(identity.hueDegrees);
    Chroma.field->setValue(identity.chromaPercent);
    Lightness.field->setValue(identity.lightnessShift);
    Contrast.field->setValue(identity.contrastPercent);
    Gamma.field->setValue(identity.gamma);
    resetting_ = false;
    remake();
}

void ColorAdjustDialog::remake()
{
    if (resetting_)
        return;
    const design::Adjustment now = adjustment();
    const MapTableType adjusted = now.isIdentity() ? current_ : design::AdjustedMap(current_, now);
    const bool first = !After->map().has_value();
    if (!first && adjusted == adjusted_)
        return;
    adjusted_ = adjusted;
    After->setMap(adjusted_);
    if (trial_)
        trial_(adjusted_);
}

} // namespace sfumatrix

#include "random_palette_dialog.h"

#include "map_strip.h"
#include "seed_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace sfumatrix {

namespace {

const char* const kTermNames[] = {"a", "b", "c", "d"};
const char* const kChannelNames[] = {QT_TRANSLATE_NOOP("sfumatrix::RandomPaletteDialog", "rosso"),
                                     QT_TRANSLATE_NOOP("sfumatrix::RandomPaletteDialog", "verde"),
                                     QT_TRANSLATE_NOOP("sfumatrix::RandomPaletteDialog", "blu")};

QComboBox* Choices(QWidget* parent, const QString& name, const QStringList& texts)
{
    auto* box = new QComboBox(parent);
    box->addItems(texts);
    box->setAccessibleName(name);
    return box;
}

} // namespace

RandomPaletteDialog::RandomPaletteDialog(Trial trial, QWidget* parent) : QDialog(parent), trial_(std::move(trial))
{
    setWindowTitle(tr("Mappa casuale"));

    // In the order of design::RandomMethod, HarmonyScheme and LightnessContour.
    Method = Choices(this, tr("Metodo"),
                     {tr("Armonia in OKLCH"), tr("Coseno"), tr("Cammino casuale")});
    Scheme = Choices(this, tr("Schema"),
                     {tr("Analoga"), tr("Complementare"), tr("Complementare divisa"),
                      tr("Triadica"), tr("Tetradica")});
    Keys = new QSpinBox(this);
    Keys->setRange(2, 16);
    Keys->setValue(design::RandomPaletteOptions{}.keys);
    Keys->setAccessibleName(tr("Numero di colori chiave"));
    Contour = Choices(this, tr("Andamento della luminosità"),
                      {tr("Crescente"), tr("Decrescente"), tr("Onda")});

    auto* settings = new QFormLayout;
    settings->addRow(tr("&Metodo:"), Method);
    settings->addRow(tr("&Schema:"), Scheme);
    settings->addRow(tr("Numero di colori c&hiave:"), Keys);
    settings->addRow(tr("Andamento della &luminosità:"), Contour);

    CosineBox = new QGroupBox(tr("&Termini del coseno: a + b·cos(2π(c·t + d))"), this);
    auto* terms = new QGridLayout(CosineBox);
    for (int channel = 0; channel < 3; ++channel)
        terms->addWidget(new QLabel(tr(kChannelNames[channel]), CosineBox), 0, channel + 1,
                         Qt::AlignHCenter);
    for (int term = 0; term < 4; ++term) {
        terms->addWidget(new QLabel(QString::fromUtf8(kTermNames[term]), CosineBox), term + 1, 0);
        for (int channel = 0; channel < 3; ++channel) {
            auto* field = new QDoubleSpinBox(CosineBox);
            field->setRange(-10, 10);
            field->setDecimals(3);
            field->setSingleStep(0.05);
            field->setAccessibleName(tr("Termine %1 del %2")
                                         .arg(QString::fromUtf8(kTermNames[term]), tr(kChannelNames[channel])));
            Terms[static_cast<std::size_t>(term)][static_cast<std::size_t>(channel)] = field;
            terms->addWidget(field, term + 1, channel + 1);
        }
    }

    Cyclic = new QCheckBox(tr("&Ciclica (la voce 256 si unisce alla 1)"), this);
    Cyclic->setAccessibleName(tr("Ciclica"));

    Seed = new SeedField(this);
    Seed->setAccessibleName(tr("Seme"));
    auto* seedLabel = new QLabel(tr("S&eme:"), this);
    seedLabel->setBuddy(Seed);
    Another = new QPushButton(tr("Un'&altra"), this);
    Another->setAccessibleName(tr("Un'altra"));
    Another->setAccessibleDescription(tr("Un nuovo seme, e la mappa che ne viene"));
    Another->setAutoDefault(false);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seedLabel);
    seedRow->addWidget(Seed, 1);
    seedRow->addWidget(Another);

    Strip = new MapStrip(tr("Mappa ottenuta"), this);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("A&nnulla"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addWidget(CosineBox);
    layout->addWidget(Cyclic);
    layout->addLayout(seedRow);
    layout->addWidget(Strip);
    layout->addWidget(Buttons);

    Seed->setSeed(FreshSeed());
    showDrawnTerms();
    enableForMethod();
    remake();

    const auto changed = [this] { remake(); };
    connect(Method, &QComboBox::currentIndexChanged, this, [this] {
        enableForMethod();
        remake();
    });
    connect(Scheme, &QComboBox::currentIndexChanged, this, changed);
    connect(Keys, &QSpinBox::valueChanged, this, changed);
    connect(Contour, &QComboBox::currentIndexChanged, this, changed);
    connect(Cyclic, &QCheckBox::toggled, this, changed);
    for (const auto& row : Terms)
        for (QDoubleSpinBox* field : row)
            connect(field, &QDoubleSpinBox::valueChanged, this, [this] {
                termsTyped_ = true;
                remake();
            });
    connect(Seed, &SeedField::seedChanged, this, [this] {
        termsTyped_ = false;
        showDrawnTerms();
        remake();
    });
    connect(Another, &QPushButton::clicked, this, &RandomPaletteDialog::drawAnother);
}

design::RandomPaletteOptions RandomPaletteDialog::options() const
{
    design::RandomPaletteOptions options;
    options.method = static_cast<design::RandomMethod>(Method->currentIndex());
    options.scheme = static_cast<design::HarmonyScheme>(Scheme->currentIndex());
    options.keys = Keys->value();
    options.contour = static_cast<design::LightnessContour>(Contour->currentIndex());
    if (termsTyped_) {
        design::CosineTerms typed;
        std::array<std::array<double, 3>*, 4> rows{&typed.a, &typed.b, &typed.c, &typed.d};
        for (std::size_t term = 0; term < 4; ++term)
            for (std::size_t channel = 0; channel < 3; ++channel)
                (*rows[term])[channel] = Terms[term][channel]->value();
        options.cosine = typed;
    }
    options.cyclic = Cyclic->isChecked();
    options.seed = Seed->seed().value_or(0);
    return options;
}

void RandomPaletteDialog::drawAnother() { Seed->setSeed(FreshSeed()); }

void RandomPaletteDialog::showDrawnTerms()
{
    const design::CosineTerms drawn = design::DrawnCosineTerms(Seed->seed().value_or(0));
    const std::array<const std::array<double, 3>*, 4> rows{&drawn.a, &drawn.b, &drawn.c, &drawn.d};
    for (std::size_t term = 0; term < 4; ++term)
        for (std::size_t channel = 0; channel < 3; ++channel) {
            const QSignalBlocker quiet(Terms[term][channel]);
            Terms[term][channel]->setValue((*rows[term])[channel]);
        }
}

void RandomPaletteDialog::enableForMethod()
{
    const auto method = static_cast<design::RandomMethod>(Method->currentIndex());
    // Each method's own settings; the others stay as they were, unused.
    Scheme->setEnabled(method == design::RandomMethod::Harmony);
    Contour->setEnabled(method == design::RandomMethod::Harmony);
    Keys->setEnabled(method != design::RandomMethod::Cosine);
    CosineBox->setEnabled(method == design::RandomMethod::Cosine);
}

void RandomPaletteDialog::remake()
{
    // An emptied seed field makes nothing new: the last map stays.
    if (!Seed->seed())
        return;
    map_ = design::RandomPalette(options());
    Strip->setMap(map_);
    if (trial_)
        trial_(map_);
}

} // namespace sfumatrix

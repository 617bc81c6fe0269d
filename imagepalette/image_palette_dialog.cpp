#include "image_palette_dialog.h"

#include "image_canvas.h"
#include "map_strip.h"
#include "screen_fit.h"
#include "seed_field.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace sfumatrix {

namespace {

QIcon Swatch(const MapEntry& colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(QColor(std::clamp<int>(colour.R, 0, 255), std::clamp<int>(colour.G, 0, 255),
                       std::clamp<int>(colour.B, 0, 255)));
    QPainter(&swatch).drawRect(0, 0, 15, 15);
    return QIcon(swatch);
}

QSpinBox* Number(QWidget* parent, const QString& name, int lowest, int highest, int value)
{
    auto* box = new QSpinBox(parent);
    box->setRange(lowest, highest);
    box->setValue(value);
    box->setAccessibleName(name);
    return box;
}

} // namespace

ImagePaletteDialog::ImagePaletteDialog(Hooks hooks, QWidget* parent) : QDialog(parent), hooks_(std::move(hooks))
{
    setWindowTitle(tr("Mappa da un'immagine"));

    Open = new QPushButton(tr("Apri &immagine..."), this);
    Open->setAccessibleName(tr("Apri immagine"));
    Open->setAutoDefault(false);
    Canvas = new ImageCanvas(this);

    AlongPath = new QRadioButton(tr("Lungo un &percorso"), this);
    AlongPath->setAccessibleName(tr("Lungo un percorso"));
    AlongPath->setAccessibleDescription(tr("I colori dell'immagine lungo una spezzata tracciata con clic"));
    Dominant = new QRadioButton(tr("Colori &dominanti"), this);
    Dominant->setAccessibleName(tr("Colori dominanti"));
    auto* modes = new QButtonGroup(this);
    modes->addButton(AlongPath);
    modes->addButton(Dominant);
    AlongPath->setChecked(true);

    Radius = Number(this, tr("Raggio"), 0, 50, 2);
    Radius->setAccessibleDescription(tr("Ogni voce è la media di un quadrato di lato 2 × raggio + 1"));
    auto* pathBox = new QFormLayout;
    pathBox->addRow(tr("&Raggio:"), Radius);
    auto* howTo = new QLabel(tr("Un clic sull'immagine aggiunge un punto; doppio clic o Invio chiude il "
                                            "percorso, Backspace toglie l'ultimo punto, Esc lo cancella."),
                             this);
    howTo->setWordWrap(true);
    pathBox->addRow(howTo);

    Count = Number(this, tr("Numero di colori"), 2, 32, 6);
    Count->setKeyboardTracking(false); // a number typed is searched for once, not digit by digit
    Seed = new SeedField(this);
    Seed->setAccessibleName(tr("Seme"));
    Seed->setSeed(1);
    Proportional = new QCheckBox(tr("Proporzionali alle &quote"), this);
    Proportional->setAccessibleName(tr("Proporzionali alle quote"));
    Shares = new QListWidget(this);
    Shares->setAccessibleName(tr("Quote dei colori"));
    Shares->setMinimumHeight(120);
    auto* dominantBox = new QFormLayout;
    dominantBox->addRow(tr("Numero di &colori:"), Count);
    dominantBox->addRow(tr("S&eme:"), Seed);
    dominantBox->addRow(Proportional);
    auto* sharesLabel = new QLabel(tr("Q&uote dei colori:"), this);
    sharesLabel->setBuddy(Shares);
    dominantBox->addRow(sharesLabel);
    dominantBox->addRow(Shares);

    auto* panel = new QWidget;
    auto* controls = new QVBoxLayout(panel);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(Open);
    controls->addWidget(AlongPath);
    controls->addLayout(pathBox);
    controls->addWidget(Dominant);
    controls->addLayout(dominantBox);
    controls->addStretch(1);

    // The controls scroll rather than making the dialog taller than a small
    // screen when the fonts are large; their width stays whole.
    auto* panelScroll = new QScrollArea(this);
    panelScroll->setObjectName(QStringLiteral("ControlliImmagine"));
    panelScroll->setWidget(panel);
    panelScroll->setWidgetResizable(true);
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setFocusPolicy(Qt::NoFocus); // the tab goes to the controls, which scroll into view
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int scrollBar = panelScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    panelScroll->setMinimumWidth(std::min(panel->sizeHint().width(), 280) + scrollBar);
    panelScroll->setMaximumWidth(280 + scrollBar);

    auto* top = new QHBoxLayout;
    top->addWidget(Canvas, 1);
    top->addWidget(panelScroll);

    Strip = new MapStrip(tr("Mappa ottenuta"), this);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    Buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Annulla"));
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Strip);
    layout->addWidget(Buttons);
    resize(SizeWithinScreen(*this, QSize(860, 560)));

    connect(Open, &QPushButton::clicked, this, &ImagePaletteDialog::chooseImage);
    connect(Canvas, &ImageCanvas::pathChanged, this, &ImagePaletteDialog::remake);
    connect(AlongPath, &QRadioButton::toggled, this, [this] {
        enableForMode();
        remake();
    });
    connect(Radius, &QSpinBox::valueChanged, this, &ImagePaletteDialog::remake);
    connect(Count, &QSpinBox::valueChanged, this, &ImagePaletteDialog::remake);
    connect(Seed, &SeedField::seedChanged, this, &ImagePaletteDialog::remake);
    connect(Proportional, &QCheckBox::toggled, this, &ImagePaletteDialog::remake);

    enableForMode();
    remake();
}

std::optional<QString> ImagePaletteDialog::openImage(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ImageLoad load = LoadImageFile(path);
    QApplication::restoreOverrideCursor();
    if (!load.image)
        return load.refusal;
    image_ = std::move(load.image->pixels);
    dominantKey_.reset();
    Canvas->setImage(load.image->shown, QSize(image_.width, image_.height)); // remakes through pathChanged
    return std::nullopt;
}

void ImagePaletteDialog::chooseImage()
{
    if (!hooks_.askImageFile)
        return;
    const std::optional<QString> path = hooks_.askImageFile();
    if (!path)
        return;
    if (const std::optional<QString> refusal = openImage(*path); refusal && hooks_.refuse)
        hooks_.refuse(*refusal);
}

void ImagePaletteDialog::enableForMode()
{
    const bool alongPath = AlongPath->isChecked();
    Canvas->setPathEnabled(alongPath);
    Radius->setEnabled(alongPath);
    for (QWidget* control : std::initializer_list<QWidget*>{Count, Seed, Proportional, Shares})
        control->setEnabled(!alongPath);
}

void ImagePaletteDialog::remake()
{
    std::optional<MapTableType> made;
    if (image_.width > 0 && AlongPath->isChecked()) {
        if (Canvas->path().size() >= 2)
            made = design::PaletteAlongPath(image_, Canvas->path(), Radius->value());
    } else if (image_.width > 0 && Seed->seed()) {
        const DominantKey key{Count->value(), *Seed->seed()};
        if (dominantKey_ != key) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            dominant_ = design::SmoothOrder(design::DominantColours(image_, key.count, key.seed));
            QApplication::restoreOverrideCursor();
            dominantKey_ = key;
            showShares();
        }
        if (!dominant_.empty())
            made = design::PaletteOfColours(dominant_, Proportional->isChecked());
    }
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(made.has_value());
    if (!made) {
        map_.reset();
        Strip->clearMap();
        return;
    }
    if (map_ == made)
        return;
    map_ = made;
    Strip->setMap(*map_);
    if (hooks_.trial)
        hooks_.trial(*map_);
}

void ImagePaletteDialog::showShares()
{
    Shares->clear();
    const QLocale locale; // the windows' language: a decimal comma in Italian
    for (const design::DominantColour& colour : dominant_) {
        const QString text = QStringLiteral("%1 %2 %3: %4 %")
                                 .arg(colour.colour.R)
                                 .arg(colour.colour.G)
                                 .arg(colour.colour.B)
                                 .arg(locale.toString(colour.share * 100, 'f', 1));
        auto* item = new QListWidgetItem(Swatch(colour.colour), text, Shares);
        item->setData(Qt::AccessibleTextRole, text);
    }
}

} // namespace sfumatrix

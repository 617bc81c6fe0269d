#include "gradient_chooser_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace sfumatrix {

namespace {

constexpr int kStripWidth = 256;
constexpr int kStripHeight = 16;

QColor ColorOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The gradient's colours one column each, as the colour bar shows a map.
QPixmap Strip(const std::vector<std::uint32_t>& colors)
{
    QPixmap strip(kStripWidth, kStripHeight);
    strip.fill(Qt::black);
    QPainter painter(&strip);
    const int count = static_cast<int>(colors.size());
    for (int x = 0; x < kStripWidth && count > 0; ++x)
        painter.fillRect(x, 0, 1, kStripHeight, ColorOf(colors[static_cast<std::size_t>(x * count / kStripWidth)]));
    return strip;
}

} // namespace

GradientChooserDialog::GradientChooserDialog(const QString& fileName, const std::vector<GradientChoice>& gradients,
                                             QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Scegli il gradiente"));

    auto* about = new QLabel(tr("Il file %1 contiene %2 gradienti: quale si importa?")
                                 .arg(fileName)
                                 .arg(gradients.size()),
                             this);
    about->setWordWrap(true);

    search_ = new QLineEdit(this);
    search_->setAccessibleName(tr("Cerca"));
    search_->setAccessibleDescription(tr("Mostra solo i gradienti il cui nome contiene il testo"));
    search_->installEventFilter(this);
    auto* searchLabel = new QLabel(tr("&Cerca:"), this);
    searchLabel->setBuddy(search_);

    list_ = new QListWidget(this);
    list_->setAccessibleName(tr("Gradienti"));
    list_->setIconSize(QSize(kStripWidth / 2, kStripHeight));
    list_->setUniformItemSizes(true);
    for (std::size_t i = 0; i < gradients.size(); ++i) {
        auto* item = new QListWidgetItem(QIcon(Strip(gradients[i].colors)), gradients[i].name, list_);
        item->setData(Qt::UserRole, static_cast<int>(i));
        item->setData(Qt::AccessibleTextRole, gradients[i].name);
    }
    auto* listLabel = new QLabel(tr("&Gradienti:"), this);
    listLabel->setBuddy(list_);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("&Annulla"));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(search_, &QLineEdit::textChanged, this, &GradientChooserDialog::applyFilter);
    connect(list_, &QListWidget::currentRowChanged, this, &GradientChooserDialog::updateOk);
    connect(list_, &QListWidget::itemActivated, this, [this] {
        if (chosenIndex())
            accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addWidget(searchLabel);
    layout->addWidget(search_);
    layout->addWidget(listLabel);
    layout->addWidget(list_);
    layout->addWidget(buttons_);

    if (list_->count() > 0)
        list_->setCurrentRow(0);
    updateOk();
    list_->setFocus();
}

std::optional<int> GradientChooserDialog::chosenIndex() const
{
    const QListWidgetItem* item = list_->currentItem();
    if (item == nullptr || item->isHidden())
        return std::nullopt;
    return item->data(Qt::UserRole).toInt();
}

bool GradientChooserDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Up and down in the search field move through the list it filters.
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QApplication::sendEvent(list_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GradientChooserDialog::applyFilter(const QString& text)
{
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* item = list_->item(row);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && firstShown == nullptr)
            firstShown = item;
    }
    // The chosen one stays chosen while it is shown; else the first shown.
    if (list_->currentItem() == nullptr || list_->currentItem()->isHidden())
        list_->setCurrentItem(firstShown);
    updateOk();
}

void GradientChooserDialog::updateOk() { buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosenIndex().has_value()); }

} // namespace sfumatrix

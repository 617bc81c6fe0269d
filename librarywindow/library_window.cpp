#include "library_window.h"

#include "folder_reading.h"
#include "installed_maps.h"
#include "library_row_painter.h"
#include "library_rows.h"
#include "platform.h"
#include "window_place.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace sfumatrix {

namespace {

const QString kGeometryKey = QStringLiteral("RaccoltaMappe/geometria");
const QString kRecentFoldersKey = QStringLiteral("RaccoltaMappe/cartelle");
constexpr int kRecentFolders = 8;

// In the order of the sort box.
constexpr library::SortKey kSortKeys[] = {library::SortKey::Name, library::SortKey::Lightness,
                                          library::SortKey::Chroma, library::SortKey::Hue, library::SortKey::Keys};

QLabel* LabelFor(QWidget* buddy, const QString& caption, const QString& accessibleName)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    buddy->setAccessibleName(accessibleName);
    return label;
}

QPushButton* Button(const QString& caption, const QString& accessibleName, const QString& tip)
{
    auto* button = new QPushButton(caption);
    button->setAccessibleName(accessibleName);
    button->setToolTip(tip);
    return button;
}

// The maps installed with the program; where none are found, the place a
// self-contained install keeps them, which the status then says is missing.
QString InstalledMapsFolderOf(const QString& programFolder)
{
    const std::string found = library::InstalledMapsFolder(programFolder.toStdString());
    if (!found.empty())
        return QString::fromStdString(found);
    return QDir(programFolder).filePath(QString::fromLatin1(library::kInstalledMapsSubfolder));
}

} // namespace

LibraryWindow::LibraryWindow(Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform), favourites_(platform)
{
    setWindowTitle(tr("Raccolta di mappe"));
    setAccessibleName(tr("Raccolta di mappe"));
    rows_ = new LibraryRows(this);
    rows_->setFavouriteNumber([this](const library::LibraryEntry& entry) {
        return favourites_.numberOf(library::FavouriteKeyOf(entry));
    });
    reading_ = new FolderReading(this);
    changeDelay_.setSingleShot(true);
    changeDelay_.setInterval(400);
    flushDelay_.setSingleShot(true);
    flushDelay_.setInterval(40);
    buildControls();
    connectControls();
    fillRecentFolders();
}

LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::buildControls()
{
    FolderButton = Button(tr("Ca&rtella..."), tr("Cartella"),
                          tr("Sceglie la cartella da mostrare, con le sue sottocartelle"));
    RecentFolders = new QComboBox;
    RecentFolders->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    RecentFolders->setMinimumContentsLength(24);
    RecentFolders->setToolTip(tr("Le cartelle usate di recente"));
    Search = new QLineEdit;
    Search->setClearButtonEnabled(true);
    Search->setPlaceholderText(tr("nome o file"));
    Search->setToolTip(tr("Mostra solo le mappe il cui nome o file contiene il testo"));
    SortChoice = new QComboBox;
    SortChoice->addItems({tr("Nome"), tr("Luminosità"), tr("Croma"),
                          tr("Tinta"), tr("Colori chiave")});
    Reversed = new QCheckBox(tr("&Inverti"));
    Reversed->setAccessibleName(tr("Ordine inverso"));
    FavouritesOnly = new QCheckBox(tr("Solo &preferiti"));
    FavouritesOnly->setAccessibleName(tr("Solo preferiti"));

    Rows = new QListView;
    Rows->setModel(rows_);
    auto* painter = new LibraryRowPainter(Rows);
    Rows->setItemDelegate(painter);
    Rows->setUniformItemSizes(true);
    Rows->setSelectionMode(QAbstractItemView::SingleSelection);
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setAccessibleDescription(tr(
        "Frecce: prova la mappa. Invio o doppio clic: usa la mappa. Asterisco: preferito sì o no. Esc: torna "
        "alla mappa di prima."));
    Rows->setToolTip(Rows->accessibleDescription());
    Rows->installEventFilter(this);
    connect(painter, &LibraryRowPainter::starClicked, this, [this](const QModelIndex& index) {
        Rows->setCurrentIndex(index);
        toggleFavourite();
    });

    FavouriteButton = Button(tr("Preferi&to"), tr("Preferito"),
                             tr("Aggiunge la mappa ai preferiti o la toglie (tasto *)"));
    UseButton = Button(tr("&Usa questa mappa"), tr("Usa questa mappa"),
                       tr("La mappa diventa quella della finestra principale (Invio)"));
    CloseButton = Button(tr("C&hiudi"), tr("Chiudi"),
                         tr("Chiude la finestra e torna alla mappa di prima"));
    Status = new QLabel;
    Status->setAccessibleName(tr("Stato della raccolta"));
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A long folder name wraps, and never widens the window past a small screen.
    Status->setWordWrap(true);
    Status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* controls = new QGridLayout;
    controls->addWidget(FolderButton, 0, 0);
    controls->addWidget(LabelFor(RecentFolders, tr("Cartelle rece&nti:"), tr("Cartelle recenti")),
                        0, 1);
    controls->addWidget(RecentFolders, 0, 2, 1, 4);
    controls->addWidget(LabelFor(Search, tr("&Cerca:"), tr("Cerca")), 1, 1);
    controls->addWidget(Search, 1, 2);
    controls->addWidget(LabelFor(SortChoice, tr("&Ordina per:"), tr("Ordina per")), 1, 3);
    controls->addWidget(SortChoice, 1, 4);
    auto* checks = new QHBoxLayout;
    checks->addWidget(Reversed);
    checks->addWidget(FavouritesOnly);
    controls->addLayout(checks, 1, 5);
    controls->setColumnStretch(2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Status, 1);
    buttons->addWidget(FavouriteButton);
    buttons->addWidget(UseButton);
    buttons->addWidget(CloseButton);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addLayout(controls);
    layout->addWidget(LabelFor(Rows, tr("&Mappe:"), tr("Mappe")));
    layout->addWidget(Rows, 1);
    layout->addLayout(buttons);
    setCentralWidget(central);
    updateButtons();
}

void LibraryWindow::connectControls()
{
    connect(FolderButton, &QPushButton::clicked, this, &LibraryWindow::chooseFolder);
    connect(RecentFolders, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            openFolder(RecentFolders->itemText(index));
    });
    connect(Search, &QLineEdit::textChanged, this, &LibraryWindow::applyFilter);
    // toggled, not clicked: assistive technology flips a box without a click.
    connect(FavouritesOnly, &QCheckBox::toggled, this, &LibraryWindow::applyFilter);
    connect(SortChoice, &QComboBox::currentIndexChanged, this, &LibraryWindow::applySort);
    connect(Reversed, &QCheckBox::toggled, this, &LibraryWindow::applySort);
    connect(Rows->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        tryCurrent();
        updateButtons();
    });
    connect(Rows, &QListView::doubleClicked, this, &LibraryWindow::useCurrent);
    connect(FavouriteButton, &QPushButton::clicked, this, &LibraryWindow::toggleFavourite);
    connect(UseButton, &QPushButton::clicked, this, &LibraryWindow::useCurrent);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc puts back the map shown before the trial; with none on trial it closes the window.
    connect(escape, &QShortcut::activated, this, [this] {
        if (onTrial_)
            endTrial();
        else
            close();
    });

    connect(reading_, &FolderReading::rowsRead, this, &LibraryWindow::takeRows);
    connect(reading_, &FolderReading::finished, this, &LibraryWindow::readingFinished);
    connect(&flushDelay_, &QTimer::timeout, this, &LibraryWindow::flushRows);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] { changeDelay_.start(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { changeDelay_.start(); });
    connect(&changeDelay_, &QTimer::timeout, this, &LibraryWindow::readAgain);
}

void LibraryWindow::showLibrary()
{
    if (!geometryRestored_) {
        geometryRestored_ = true;
        PlaceWindow(*this, platform_.mainWindowScreen(), QSize(820, 560), kGeometryKey);
    }
    if (!opened_) {
        const QStringList recent = platform_.readStrings(kRecentFoldersKey);
        openFolder(recent.isEmpty() ? InstalledMapsFolderOf(platform_.programFolder()) : recent.first());
    } else if (interrupted_) {
        readAgain();
    }
    show();
    raise();
    activateWindow();
    Rows->setFocus();
}

void LibraryWindow::closeEvent(QCloseEvent* event)
{
    endTrial();
    if (reading_->running()) {
        reading_->stop();
        interrupted_ = true;
    }
    RememberPlace(*this, kGeometryKey);
    QMainWindow::closeEvent(event);
}

void LibraryWindow::changeEvent(QEvent* event)
{
    // The trial belongs to this window: leaving it puts back what was shown.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endTrial();
    QMainWindow::changeEvent(event);
}

bool LibraryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Rows && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            useCurrent();
            return true;
        }
        if (key->text() == QStringLiteral("*")) {
            toggleFavourite();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void LibraryWindow::chooseFolder()
{
    const Platform::DialogOwner owner(platform_, this);
    if (const std::optional<QString> chosen = platform_.chooseFolder())
        openFolder(*chosen);
}

void LibraryWindow::openFolder(const QString& folder)
{
    endTrial();
    opened_ = true;
    folder_ = QDir::cleanPath(folder);
    rememberFolder(folder_);
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    pending_.clear();
    rows_->setFolder(folder_);
    rows_->replaceEntries({});
    startReading(false);
}

void LibraryWindow::rememberFolder(const QString& folder)
{
    QStringList recent = platform_.readStrings(kRecentFoldersKey);
    recent.removeAll(folder);
    recent.prepend(folder);
    while (recent.size() > kRecentFolders)
        recent.removeLast();
    platform_.writeStrings(kRecentFoldersKey, recent);
    fillRecentFolders();
}

void LibraryWindow::fillRecentFolders()
{
    const QSignalBlocker blocking(RecentFolders);
    RecentFolders->clear();
    RecentFolders->addItems(platform_.readStrings(kRecentFoldersKey));
    RecentFolders->setCurrentIndex(0);
}

bool LibraryWindow::reading() const { return reading_->running() || !pending_.empty(); }

void LibraryWindow::startReading(bool replacing)
{
    replacing_ = replacing;
    interrupted_ = false;
    pending_.clear();
    if (!QFileInfo(folder_).isDir()) {
        reading_->stop();
        Status->setText(tr("La cartella %1 non esiste.").arg(QDir::toNativeSeparators(folder_)));
        return;
    }
    const bool withKeys = kSortKeys[SortChoice->currentIndex()] == library::SortKey::Keys;
    reading_->start(folder_, withKeys);
    showStatus();
}

void LibraryWindow::readAgain()
{
    // A closed window reads its folder again when it is shown.
    if (!isVisible()) {
        interrupted_ = true;
        return;
    }
    if (!folder_.isEmpty())
        startReading(true);
}

void LibraryWindow::takeRows(std::vector<library::LibraryEntry> rows)
{
    for (library::LibraryEntry& row : rows)
        pending_.push_back(std::move(row));
    if (!replacing_ && !flushDelay_.isActive())
        flushDelay_.start();
}

void LibraryWindow::flushRows()
{
    rows_->addEntries(std::move(pending_));
    pending_.clear();
    showStatus();
}

void LibraryWindow::readingFinished(const QStringList& folders)
{
    flushDelay_.stop();
    if (replacing_)
        rows_->replaceEntries(std::move(pending_));
    else
        rows_->addEntries(std::move(pending_));
    pending_.clear();
    replacing_ = false;
    if (!watcher_.directories().isEmpty())
        watcher_.removePaths(watcher_.directories());
    watcher_.addPaths(folders);
    showStatus();
    updateButtons();
}

void LibraryWindow::showStatus()
{
    const QString where = QDir::toNativeSeparators(folder_);
    if (reading_->running())
        Status->setText(tr("Lettura di %1: %2 mappe finora...").arg(where).arg(rows_->allCount()));
    else
        Status->setText(tr("%1 mappe in %2, %3 mostrate.").arg(rows_->allCount()).arg(where).arg(rows_->rowCount()));
}

void LibraryWindow::applySort()
{
    const library::SortKey key = kSortKeys[SortChoice->currentIndex()];
    rows_->setSort(key, Reversed->isChecked());
    // The keys are counted only when asked for: the folder is read again, with them.
    if (key == library::SortKey::Keys && !rows_->keysTaken() && !reading_->running())
        readAgain();
}

void LibraryWindow::applyFilter()
{
    rows_->setFilter(Search->text(), FavouritesOnly->isChecked());
    showStatus();
}

void LibraryWindow::updateButtons()
{
    const QModelIndex current = Rows->currentIndex();
    FavouriteButton->setEnabled(current.isValid());
    UseButton->setEnabled(current.isValid() && current.data(LibraryRows::ReadableRole).toBool());
}

void LibraryWindow::toggleFavourite()
{
    const QModelIndex current = Rows->currentIndex();
    if (!current.isValid())
        return;
    favourites_.toggle(library::FavouriteKeyOf(rows_->entry(current.row())));
    rows_->favouritesChanged();
}

void LibraryWindow::tryCurrent()
{
    const QModelIndex current = Rows->currentIndex();
    if (current.isValid() && rows_->entry(current.row()).readable()) {
        onTrial_ = true;
        emit trialRequested(rows_->entry(current.row()).map);
    } else {
        endTrial();
    }
}

void LibraryWindow::useCurrent()
{
    const QModelIndex current = Rows->currentIndex();
    if (!current.isValid() || !rows_->entry(current.row()).readable())
        return;
    const library::LibraryEntry& entry = rows_->entry(current.row());
    // Copies: the rows may be read again while the main window asks.
    const MapTableType map = entry.map;
    const QString path = QString::fromStdString(entry.path);
    const Platform::DialogOwner owner(platform_, this);
    emit applyRequested(map, path);
}

void LibraryWindow::endTrial()
{
    onTrial_ = false;
    emit trialEnded();
}

} // namespace sfumatrix

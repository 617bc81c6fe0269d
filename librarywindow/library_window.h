#pragma once

#include "favourites.h"
#include "palette_state.h"

#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace sfumatrix {

class FolderReading;
class LibraryRows;
class Platform;
struct ScreenMetrics;

// "Raccolta di mappe": the maps of a folder and its subfolders, each row a
// strip of its 256 entries with its name, file and format. Moving through
// the rows tries each map on the main window; Enter uses it. The folder is
// read on a thread of its own, rows appearing as they come, and read again
// when it changes. A main window of its own, like the preview, so that a
// screen reader announces it as a window with its title.
class LibraryWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LibraryWindow(Platform& platform, QWidget* parent = nullptr);
    ~LibraryWindow() override;

    // Shows the window on the main window's screen and brings it to the
    // front; the first time, on the last folder used or the installed maps.
    void showLibrary();
    void openFolder(const QString& folder);
    QString folder() const { return folder_; }
    // True while the folder is being read.
    bool reading() const;

    LibraryRows* rows() const { return rows_; }
    Favourites& favourites() { return favourites_; }
    // Stars or unstars the current row.
    void toggleFavourite();
    // Tries the current row's map again, or ends the trial when it has none.
    void tryCurrent();
    // Uses the current row's map, when it has one.
    void useCurrent();
    // Puts back what the main window showed before the trials.
    void endTrial();

    // Controls.
    QPushButton* FolderButton = nullptr;
    QComboBox* RecentFolders = nullptr;
    QLineEdit* Search = nullptr;
    QComboBox* SortChoice = nullptr;
    QCheckBox* Reversed = nullptr;
    QCheckBox* FavouritesOnly = nullptr;
    QListView* Rows = nullptr;
    QPushButton* FavouriteButton = nullptr;
    QPushButton* UseButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* Status = nullptr;

signals:
    void trialRequested(const sfumatrix::MapTableType& map);
    void trialEnded();
    void applyRequested(const sfumatrix::MapTableType& map, const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void chooseFolder();
    void rememberFolder(const QString& folder);
    void fillRecentFolders();
    // Reads the folder again; rows already shown stay until the new ones are all in.
    void readAgain();
    void startReading(bool replacing);
    void takeRows(std::vector<library::LibraryEntry> rows);
    void flushRows();
    void readingFinished(const QStringList& folders);
    void applySort();
    void applyFilter();
    void showStatus();
    void updateButtons();

    Platform& platform_;
    Favourites favourites_;
    LibraryRows* rows_ = nullptr;
    FolderReading* reading_ = nullptr;
    QFileSystemWatcher watcher_;
    QTimer changeDelay_; // folders change in bursts: read again once they settle
    QTimer flushDelay_;  // rows are added a handful at a time
    QString folder_;
    std::vector<library::LibraryEntry> pending_;
    bool replacing_ = false; // the rows read so far replace all at the end
    bool geometryRestored_ = false;
    bool opened_ = false;
    bool interrupted_ = false; // closed or hidden before the folder was read to its end
    bool onTrial_ = false;     // a row's map is shown on trial
};

} // namespace sfumatrix

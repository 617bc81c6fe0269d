#pragma once

#include "edit_history.h"
#include "key_list_editing.h"
#include "palette_state.h"
#include "main_window_tools.h"
#include "tool_host.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace sfumatrix {

class Form2;
class ListBox;
class Panel3D;
class PictureBox;
class Dialogs;
class Platform;

// The main window: the key colour list with its cells, the colour bar, the
// map listing and every command on them. Handlers carry the names of the
// controls and events they answer and read like the steps they perform.
// The tools added beyond the fixed design live in MainWindowTools, which
// reaches the window through ToolHost.
class Form1 : public QMainWindow, public ToolHost {
    Q_OBJECT
public:
    Form1(PaletteState& state, Platform& platform, Dialogs& dialogs, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up, run once before the window is first shown.
    void Form_Load();

    // Buttons.
    void Command1_Click(); // append a key colour
    void Command2_Click(); // generate the map
    void Command3_Click(); // save the map
    void Command4_Click(); // reset
    void Command5_Click(); // delete the last key colour
    void Command6_Click(); // load a map
    void Command7_Click(); // refresh the colour bar
    void Check1_Click();   // auto-refresh on or off
    void Picture1_Click(int cell);

    // Menu items.
    void Resetta_Click();
    void Carica_Click();
    void Genera_Click();
    void Salva_Click();
    void Stampa_carica_Click();
    void Uscita_Click();
    void Info_programma_Click();
    void Versione_Click();

    // Trials, and a map made the palette (see ToolHost).
    void showTrial(const MapTableType& map) override;
    void endTrial() override;
    bool trialShown() const { return trial_.has_value(); }
    void applyMap(const MapTableType& map, const QString& stepName) override;

    // Map files given from outside the window (the command line, the file
    // manager, a drop), one command each: a file is loaded as if chosen in
    // the open dialog while a load is allowed, and refused with a message
    // when it is not.
    void openMapFiles(const QStringList& paths);

    // Controls, named as on the form.
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QCheckBox* Check1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    ListBox* List1 = nullptr;
    PictureBox* Picture2 = nullptr;
    Panel3D* SSPanel1 = nullptr;
    // Menu items.
    QAction* Resetta = nullptr;
    QAction* Carica = nullptr;
    QAction* Genera = nullptr;
    QAction* Salva = nullptr;
    QAction* Stampa_carica = nullptr;
    QAction* Uscita = nullptr;
    QAction* Info_programma = nullptr;
    QAction* Versione = nullptr;

    // Colour cells 1..56.
    PictureBox* Picture1(int cell) const;
    // The information window while it is open.
    Form2* infoWindow() const;
    // The tools beyond the fixed design: the Modifica and Strumenti menus and their windows.
    MainWindowTools& tools() const { return *tools_; }

    static constexpr int kCells = 56;

signals:
    // The palette may have changed: sent after every command that ran to its end.
    void paletteChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildControls();
    void buildMenus();

    // ToolHost: what the tools reach of the window.
    void runCommand(const std::function<void()>& handler, bool recorded = true) override;
    bool commandRunning() const override { return commandRunning_; }
    void nameStep(const QString& name) override;
    void continueLastStep() override { continuesStep_ = true; }
    void replaceLastStep() override { replacesStep_ = true; }
    std::optional<std::string> stepToUndo() const override;
    std::optional<std::string> stepToRedo() const override;
    void undoStep() override;
    void redoStep() override;
    MapTableType currentMap() const override;
    bool holdsMap() const override;
    bool loadAllowed() const override;
    bool refuseWithoutMap(const QString& doing) override;
    void bringMapUpToDate() override;
    void applyExactSynthesis(int tolerance) override;
    void showEditedKeyList() override;
    void showReplacedKeyList() override;
    void showKeyCells() override;
    void refreshKeyList() override { RefreshKeyList(); }
    void regenerateAndDraw() override;
    std::optional<Rgb> pickKeyColor() override { return PickKeyColor(); }
    QMainWindow& mainWindow() override { return *this; }
    PictureBox& colourBar() override { return *Picture2; }
    void whenPaletteChanged(QObject* receiver, const std::function<void()>& follow) override;

    // Views of the palette state.
    void RefreshKeyList();
    void showLines(const std::vector<std::string>& lines);
    // The key list, then a map listing below it, in one batch.
    void showKeyListWith(const std::vector<std::string>& mapListing);
    void paintCell(int cell, std::uint32_t color);
    std::uint32_t keyColorValue(int key) const;
    void writeCountPanel(int count);
    void DrawColorBar(PictureBox* box);
    void blankColorBar();

    // Steps shared by the key list editors.
    std::optional<Rgb> PickKeyColor();
    void RunAutoRefreshStep();
    bool refuseInsertBefore(int key);
    void editCellModify(int cell);
    void editCellInsert(int cell);
    void editCellDelete(int cell);

    void setLoadEnabled(bool enabled);
    void loadMapFile(const QString& path); // the load once its path is chosen
    void openMapFile(const QString& path);

    PaletteState& state_;
    Platform& platform_;
    Dialogs& dialogs_;
    std::array<PictureBox*, kCells> cells_{};
    QPointer<Form2> form2_;
    // What List1 shows below the key list.
    enum class Listing { KeysOnly, GeneratedMap, LoadedMap };
    // Everything an undo puts back: the palette and what the window shows of it.
    struct Snapshot {
        PaletteState state;
        Listing listing = Listing::KeysOnly;
        std::string loadedPath;
        std::optional<MapTableType> bar; // the map the colour bar shows, if any
        QString panel; // the count panel: empty until the first count is written
        QString caption;
        bool loadEnabled = true;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const;
    void restore(Snapshot snapshot);
    void drawMap(const MapTableType& map);
    void paintMapInto(PictureBox* box, const MapTableType& map);
    void paintBands(PictureBox* box, const MapTableType& map);

    bool commandRunning_ = false;
    EditHistory<Snapshot> history_;
    QString stepName_;          // the step the running command performs, if it is one
    bool continuesStep_ = false; // the step goes on from the last one (a drag)
    bool replacesStep_ = false;  // the step takes the last one's place (a drag ending in a removal)
    Listing listing_ = Listing::KeysOnly;
    std::string loadedPath_;
    std::optional<MapTableType> barMap_;
    // What a trial covers, to be put back when it ends.
    struct Trial {
        QString barDescription;
        std::optional<MapTableType> preview; // the map the preview showed, if open
    };
    std::optional<Trial> trial_;
    // Declared last, so destroyed first: the windows it opened go while the main window is whole.
    std::unique_ptr<MainWindowTools> tools_;
};

} // namespace sfumatrix

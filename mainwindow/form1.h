#pragma once

#include "edit_history.h"
#include "key_list_editing.h"
#include "palette_state.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;

namespace sfumatrix {

class EntryMarks;
class Form2;
class KeyMarkers;
class FractalPreview;
class LibraryWindow;
class AnalysisWindow;
class Dialogs;
class ListBox;
class Panel3D;
class PictureBox;
class Platform;

// The main window: the key colour list with its cells, the colour bar, the
// map listing and every command on them. Handlers carry the names of the
// controls and events they answer and read like the steps they perform.
class Form1 : public QMainWindow {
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
    void Sintesi_esatta_Click();
    void Posizioni_uniformi_Click();
    void Posizioni_chiave_Click();
    void Sintesi_al_caricamento_Click();
    void Annulla_Click();
    void Ripeti_Click();
    void Inverti_Click();
    void Ruota_Click();
    void Importa_Click();
    void Esporta_Click();
    void Mappa_casuale_Click();
    void Mappa_immagine_Click();
    void Regola_colori_Click();

    // A trial: a map some window proposes, shown on the colour bar and in
    // the fractal preview while the user decides, the palette and the
    // history untouched. Each call replaces the map shown; endTrial puts
    // back exactly what both showed before the first.
    void showTrial(const MapTableType& map);
    void endTrial();
    bool trialShown() const { return trial_.has_value(); }
    // Ends any trial and makes the map the palette: the key list becomes its
    // exact synthesis (positioned keys), generated and drawn, as one step of
    // the history named stepName (within the running command, if any).
    void applyMap(const MapTableType& map, const QString& stepName);

    // Moves a key of a positioned list to the entry nearest to the one asked
    // within its neighbours, and regenerates: what dragging a marker does.
    void moveKeyToward(int key, int entry);
    void Anteprima_frattale_Click();
    void Raccolta_mappe_Click();
    void Analisi_mappa_Click();
    // A map of the library used as the palette, its file named in the
    // caption, as one step; asks first when the palette already holds a map.
    void useLibraryMap(const MapTableType& map, const QString& path, const QString& stepName);
    // Ctrl+1..9: the library's favourite of that number.
    void useFavourite(int number);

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
    // Menus beyond the form's own two: editing, and tools that work on the palette.
    QMenu* Modifica = nullptr;
    QAction* Annulla = nullptr;
    QAction* Ripeti = nullptr;
    QAction* Inverti = nullptr;
    QAction* Ruota = nullptr;
    QMenu* Strumenti = nullptr;
    QAction* Importa = nullptr;
    QAction* Esporta = nullptr;
    QAction* Sintesi_esatta = nullptr;
    QAction* Posizioni_uniformi = nullptr;
    QAction* Posizioni_chiave = nullptr;
    QAction* Sintesi_al_caricamento = nullptr;
    QAction* Mappa_casuale = nullptr;
    QAction* Mappa_immagine = nullptr;
    QAction* Regola_colori = nullptr;
    // Arrows beside the colour bar at the entries of a positioned list's keys.
    KeyMarkers* Marcatori = nullptr;
    QAction* Anteprima_frattale = nullptr;
    QAction* Raccolta_mappe = nullptr;
    QAction* Analisi_mappa = nullptr;
    // Over the colour bar: the entry pointed at in the fractal preview and
    // the key segment taken there with Alt+click.
    EntryMarks* Voce_puntata = nullptr;
    // Strumenti → Lingua: Automatica, Italiano, English; applied at the next start.
    QMenu* Lingua = nullptr;
    QAction* Lingua_automatica = nullptr;
    QAction* Lingua_italiano = nullptr;
    QAction* Lingua_inglese = nullptr;

    // Colour cells 1..56.
    PictureBox* Picture1(int cell) const;
    // The information window while it is open.
    Form2* infoWindow() const;
    // The fractal preview once it has been opened.
    FractalPreview* previewWindow() const;
    // The library window once it has been opened.
    LibraryWindow* libraryWindow() const;
    // The analysis window once it has been opened.
    AnalysisWindow* analysisWindow() const;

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
    // Runs a command to its end; one that changes the palette or what the
    // window shows of it becomes a step of the history, named by stepName_.
    void runCommand(const std::function<void()>& handler, bool recorded = true);
    void buildMenus();
    void buildKeyPositionTools();
    void buildEditMenu();
    void buildExchangeTools();
    void updateUndoActions();
    void updateToolActions();
    void buildPreviewActions();
    void buildLibraryActions();
    void buildAnalysisActions();
    // The preview's pixels per entry shown in the analysis window.
    void connectUsage();
    void buildLanguageMenu();
    void Lingua_Click(QAction* chosen);
    void buildDesignTools();
    void buildAdjustAction();
    // Runs a palette window with its maps on trial; the one chosen becomes a step.
    using ShowTrial = std::function<void(const MapTableType&)>;
    void askWithTrial(const std::function<std::optional<MapTableType>(const ShowTrial&)>& ask, const QString& stepName);
    // The map the palette has now, generated from the key list when it changed since.
    MapTableType currentMap() const;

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

    void showKeyCells();
    void showKeyMarkers();

    // Pointing at the map, from the fractal preview or the analysis
    // window: the key segment holding an entry shown on the bar, and the
    // colour of its nearer key edited.
    EntryMarks* entryMarks();
    void selectEntry(int entry);
    void editKeyAtEntry(int entry);
    void showSelectedSegment();

    // Steps shared by the key list editors.
    std::optional<Rgb> PickKeyColor();
    void RunAutoRefreshStep();
    bool refuseInsertBefore(int key);
    void showEditedKeyList();
    // Tools that reshape the map need one: refuses with a message naming
    // what could not be done (true) when there is neither a map made from
    // the key list nor keys enough to make one.
    bool refuseWithoutMap(const QString& doing);
    // The map of the key list as it is now, generated when the list changed since.
    void bringMapUpToDate();
    // The exact synthesis of the current map, then its generation.
    void applyExactSynthesis(int tolerance);
    void regenerateAndDraw();
    // After the whole key list was replaced: its views, and the map generated from it.
    void showReplacedKeyList();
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
    QPointer<FractalPreview> preview_;
    QPointer<LibraryWindow> library_;
    QPointer<AnalysisWindow> analysis_;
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
    // Names the step the running command performs, unless a command it runs
    // within has already named it (an edit regenerating the map stays an edit).
    void nameStep(const QString& name);

    bool commandRunning_ = false;
    EditHistory<Snapshot> history_;
    QString stepName_;          // the step the running command performs, if it is one
    bool continuesStep_ = false; // the step goes on from the last one (a drag)
    bool dragStarting_ = false;
    Listing listing_ = Listing::KeysOnly;
    std::string loadedPath_;
    std::optional<MapTableType> barMap_;
    int fitTolerance_ = 2; // the last tolerance asked for, for the session
    // What a trial covers, to be put back when it ends.
    struct Trial {
        QString barDescription;
        std::optional<MapTableType> preview; // the map the preview showed, if open
    };
    std::optional<Trial> trial_;
    int selectedEntry_ = 0; // the entry taken in the preview, 0 for none
};

} // namespace sfumatrix

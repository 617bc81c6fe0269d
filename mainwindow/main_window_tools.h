// The tools added to the main window beyond its fixed design: their menus, handlers and windows.
#pragma once

#include "colouring_state.h"
#include "palette_state.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace sfumatrix {

class AnalysisWindow;
class ColouringWindow;
class Dialogs;
class EntryMarks;
class ExrWindow;
class FractalPreview;
class KeyMarkers;
class LibraryWindow;
class Platform;
class StripWindow;
class ToolHost;

// The Modifica menu and the Strumenti menu, the windows they open, the
// arrows beside the colour bar and the marks over it. Each handler runs as
// a command of the window it serves, reached through ToolHost.
class MainWindowTools : public QObject {
    // The texts are the main window's, and stay in its catalogue.
    Q_DECLARE_TR_FUNCTIONS(sfumatrix::Form1)
public:
    // Builds the menus: Modifica before the menu of beforeMenu, Strumenti at the end of the bar.
    MainWindowTools(ToolHost& host, PaletteState& state, Platform& platform, Dialogs& dialogs, QAction* beforeMenu);
    ~MainWindowTools() override;

    // Modifica.
    void undo();
    void redo();
    void invertOrder();
    void rotateMap();
    void adjustColours();
    // "Uniforma": the map made even, weighed by the preview's use if asked.
    void equaliseMap();
    // Strumenti.
    void exactSynthesis();
    void evenPositions();
    void keyPositions();
    void toggleSynthesisOnLoad();
    void importFile();
    void exportFile();
    void makeRandomMap();
    void makeMapFromImage();
    void openPreview();
    void openLibrary();
    void openAnalysis();
    void openColouring();
    // "Editor a striscia".
    void openStrip();
    void chooseLanguage(QAction* chosen);
    // Strumenti → Colorazione.
    void openExr();
    void openKfrColours();
    void savePreviewExr();
    void saveLocationKfr();

    // Moves a key of a positioned list to the entry nearest to the one asked
    // within its neighbours, and regenerates: what dragging a marker does.
    void moveKeyToward(int key, int entry);
    // A map of the library used as the palette, its file named in the
    // caption, as one step; asks first when the palette already holds a map.
    void useLibraryMap(const MapTableType& map, const QString& path, const QString& stepName);
    // Ctrl+1..9: the library's favourite of that number.
    void useFavourite(int number);

    // What the window's views ask of the tools as they follow the palette.
    void updateUndoActions();
    void showKeyMarkers(); // and the tools that need a positioned list
    void hideKeyMarkers();
    bool synthesisOnLoad() const;
    void closeWindows();

    // The fractal preview once it has been opened.
    FractalPreview* previewWindow() const;
    // The library window once it has been opened.
    LibraryWindow* libraryWindow() const;
    // The analysis window once it has been opened.
    AnalysisWindow* analysisWindow() const;
    // The colouring panel once it has been opened.
    ColouringWindow* colouringWindow() const;
    // The colouring every picture window shows.
    ColouringState& colouring() { return colouring_; }
    // The EXR picture's window once a picture has been opened.
    ExrWindow* exrWindow() const;
    // The strip editor once it has been opened.
    StripWindow* stripWindow() const;

    // Menus beyond the form's own two: editing, and tools that work on the palette.
    QMenu* editMenu = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* invertOrderAction = nullptr;
    QAction* rotateMapAction = nullptr;
    QAction* adjustColoursAction = nullptr;
    QAction* equaliseAction = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* exactSynthesisAction = nullptr;
    QAction* evenPositionsAction = nullptr;
    QAction* keyPositionsAction = nullptr;
    QAction* synthesisOnLoadAction = nullptr;
    QAction* importAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* randomMapAction = nullptr;
    QAction* imageMapAction = nullptr;
    QAction* previewAction = nullptr;
    QAction* libraryAction = nullptr;
    QAction* analysisAction = nullptr;
    QAction* stripAction = nullptr;
    // Strumenti → Lingua: Automatica, Italiano, English; applied at the next start.
    QMenu* languageMenu = nullptr;
    QAction* automaticLanguage = nullptr;
    QAction* italianLanguage = nullptr;
    QAction* englishLanguage = nullptr;
    // Strumenti → Colorazione: how the pictures are coloured, and the
    // pictures and settings of the fractal programs.
    QMenu* colouringMenu = nullptr;
    QAction* colouringPanelAction = nullptr;
    QAction* openExrAction = nullptr;
    QAction* openKfrAction = nullptr;
    QAction* saveExrAction = nullptr;
    QAction* saveKfrAction = nullptr;
    // Arrows beside the colour bar at the entries of a positioned list's keys.
    KeyMarkers* keyMarkers = nullptr;
    // Over the colour bar: the entry pointed at in the fractal preview and
    // the key segment taken there with Alt+click.
    EntryMarks* pointedEntry = nullptr;

private:
    // Refuses, with a message, to save the preview while it shows its test picture.
    bool refuseTestPicture();
    void buildEditMenu(QAction* beforeMenu);
    void buildKeyPositionTools();
    void buildExchangeTools();
    void buildDesignTools();
    void buildPreviewActions();
    void buildLibraryActions();
    void buildAnalysisActions();
    void buildStripActions();
    void buildLanguageMenu();
    void buildColouringActions();
    void buildExrActions();
    void buildKeyMarkers();
    void updateToolActions();

    // A marker dragged to height y in the markers' own units.
    void dragKeyMarker(int key, double y);
    // Runs a palette window with its maps on trial; the one chosen becomes a step.
    using ShowTrial = std::function<void(const MapTableType&)>;
    void askWithTrial(const std::function<std::optional<MapTableType>(const ShowTrial&)>& ask, const QString& stepName);
    // The preview's pixels per entry shown in the analysis window.
    void connectUsage();

    // Pointing at the map, from the fractal preview or the analysis
    // window: the key segment holding an entry shown on the bar, and the
    // colour of its nearer key edited.
    EntryMarks* entryMarks();
    void selectEntry(int entry);
    void editKeyAtEntry(int entry);
    void showSelectedSegment();

    // The strip editor's requests, each a command of its own.
    void showStripKeys();
    void positionStripKeys();
    void moveStripKeys(const std::vector<int>& entries, bool continuing);
    void removeStripKeys(const std::vector<int>& keys, bool continuing);
    void recolourStripKey(int key);
    void insertStripKey(int key);
    void addStripKey(int entry);

    ToolHost& host_;
    PaletteState& state_;
    Platform& platform_;
    Dialogs& dialogs_;
    QPointer<FractalPreview> preview_;
    QPointer<LibraryWindow> library_;
    QPointer<AnalysisWindow> analysis_;
    QPointer<ColouringWindow> colouringPanel_;
    QPointer<ExrWindow> exr_;
    QPointer<StripWindow> strip_;
    // The colouring the preview, the colouring panel and opened pictures share.
    ColouringState colouring_;
    int fitTolerance_ = 2; // the last tolerance asked for, for the session
    bool dragStarting_ = false;
    int selectedEntry_ = 0; // the entry taken in the preview, 0 for none
};

} // namespace sfumatrix

#pragma once

#include "image_loading.h"
#include "image_palette.h"
#include "palette_state.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace sfumatrix {

class ImageCanvas;
class MapStrip;
class SeedField;

// "Mappa da un'immagine": a picture opened here gives a map, either along a
// path the user draws on it or from its dominant colours in a smooth order.
// Every new map is handed to `trial`; OK needs one.
class ImagePaletteDialog : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void(const MapTableType&)> trial;
        std::function<std::optional<QString>()> askImageFile; // the file dialog; nothing on Cancel
        std::function<void(const QString&)> refuse;           // shows why a picture cannot be used
    };
    explicit ImagePaletteDialog(Hooks hooks, QWidget* parent = nullptr);

    // Opens the picture at `path`; the refusal, naming the file, when it cannot.
    std::optional<QString> openImage(const QString& path);
    const std::optional<MapTableType>& map() const { return map_; }
    // The picture's pixels as the design core gets them (empty before one is opened).
    const design::RgbImage& image() const { return image_; }
    // The dominant colours in the order the map takes them.
    const std::vector<design::DominantColour>& dominantColours() const { return dominant_; }

    QPushButton* Open = nullptr;
    ImageCanvas* Canvas = nullptr;
    QRadioButton* AlongPath = nullptr;
    QRadioButton* Dominant = nullptr;
    QSpinBox* Radius = nullptr;
    QSpinBox* Count = nullptr;
    SeedField* Seed = nullptr;
    QCheckBox* Proportional = nullptr;
    QListWidget* Shares = nullptr;
    MapStrip* Strip = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void chooseImage();
    void enableForMode();
    void remake();
    void showShares();

    Hooks hooks_;
    design::RgbImage image_;
    std::optional<MapTableType> map_;
    std::vector<design::DominantColour> dominant_;
    // What the dominant colours above were found with, to find them again only when it changes.
    struct DominantKey {
        int count = 0;
        std::uint64_t seed = 0;
        bool operator==(const DominantKey&) const = default;
    };
    std::optional<DominantKey> dominantKey_;
};

} // namespace sfumatrix

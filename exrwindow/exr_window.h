// "Immagine EXR": a picture rendered by a fractal program, in Kalles
// Fraktaler's EXR layout, coloured with the current map and the shared
// colouring, recoloured on every change of either.
#pragma once

#include "colouring_state.h"
#include "kf_exr.h"
#include "palette_state.h"
#include "platform.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace sfumatrix {

// The picture, scaled smoothly to fit, never enlarged, centred.
class ExrPictureView : public QWidget {
public:
    explicit ExrPictureView(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    // Where the picture stands in the widget.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};

class ExrWindow : public QMainWindow {
    Q_OBJECT
public:
    ExrWindow(const PaletteState& state, ColouringState& colouring, Platform& platform, QWidget* parent = nullptr);

    // Reads the picture; a refusal is shown and the picture held kept.
    bool openFile(const QString& path);
    // The picture's parameter text, for the colouring it may offer.
    const std::string& parameters() const;

    // Shows the window on the main window's screen, within its available
    // area, and brings it to the front.
    void showWindow();

    // The map changed somewhere: recolour if it differs from the one shown.
    void followPalette();

    // The picture coloured, at its full size.
    const QImage& image() const { return image_; }
    // The pixels each map entry colours under the shared colouring, entry k
    // at [k - 1]; nothing while no picture is held.
    std::optional<std::array<std::uint32_t, kMapEntries>> usage() const;
    int recolorings() const { return recolorings_; }

    ExrPictureView* Picture = nullptr;
    QPushButton* SaveImage = nullptr;
    QLabel* Status = nullptr;

protected:
    // Esc closes the window, as the preview's.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void recolour();
    void saveImage();

    const PaletteState& state_;
    ColouringState& colouring_;
    Platform& platform_;
    std::optional<exr::KfPicture> picture_;
    QString path_;
    MapTableType map_;
    QImage image_;
    int recolorings_ = 0;
    bool placed_ = false;
};

} // namespace sfumatrix

#pragma once

#include "form1.h"
#include "palette_state.h"
#include "picture_box.h"
#include "scripted_dialogs.h"
#include "scripted_platform.h"

#include <QTemporaryDir>
#include <QAbstractButton>
#include <QSize>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace sfumatrix {

class FractalPreview;

// A started main window on the scripted platform and dialogs, its program
// folder a fresh temporary folder.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    QString programFolder() const { return folder_.path(); }
    QString pathInFolder(const QString& name) const { return folder_.filePath(name); }

    // Appends key colours through Command1 with the colour dialog answering.
    void appendKeys(std::initializer_list<std::uint32_t> colors);
    // The texts of List1, in order.
    std::vector<std::string> listLines() const;
    // Key colours 1..count as 0x00BBGGRR values.
    std::vector<std::uint32_t> keyColorValues() const;
    // Colours shown by cells 1..count.
    std::vector<std::uint32_t> cellColors(int count) const;
    // The colour the bar shows at an interior row (middle column).
    std::uint32_t barColorAt(int row) const;
    QString panelText() const;
    // The message boxes shown since the last call, then forgets them.
    std::vector<MessageBoxRequest> takeMessages();
    // Opens "Anteprima frattale", its picture `canvas` large, and waits for
    // its full image.
    FractalPreview* openPreview(QSize canvas);

    QTemporaryDir folder_;
    PaletteState state;
    ScriptedPlatform platform;
    ScriptedDialogs dialogs;
    std::unique_ptr<Form1> window;
};

// Lets the event loop run until the preview shows the full image of its
// current request; fails when none came within 20 s.
::testing::AssertionResult WaitForPreviewImage(FractalPreview& preview);

std::string WriteFile(const QString& path, const std::string& bytes);
std::string ReadFile(const QString& path);

// Colours used throughout the tests, as 0x00BBGGRR values.
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kOrange = 0x0080FF; // 255 128 0
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kGreen = 0x00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000;

} // namespace sfumatrix

#include "window_fixture.h"

#include "color_value.h"
#include "fractal_canvas.h"
#include "fractal_preview.h"
#include "panel_3d.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include "list_box.h"

namespace sfumatrix {

WindowTest::WindowTest()
    : platform(folder_.path())
{
    EXPECT_TRUE(folder_.isValid());
    window = std::make_unique<Form1>(state, platform, dialogs);
    window->Form_Load();
    window->show();
}

WindowTest::~WindowTest() = default;

FractalPreview* WindowTest::openPreview(QSize canvas)
{
    window->tools().previewAction->trigger();
    FractalPreview* preview = window->tools().previewWindow();
    EXPECT_NE(preview, nullptr);
    if (preview == nullptr)
        return nullptr;
    preview->Canvas->setFixedSize(canvas);
    EXPECT_TRUE(WaitForPreviewImage(*preview));
    return preview;
}

::testing::AssertionResult WaitForPreviewImage(FractalPreview& preview)
{
    QElapsedTimer timer;
    timer.start();
    QApplication::processEvents();
    while (preview.rendering() && timer.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (preview.rendering())
        return ::testing::AssertionFailure() << "no image after 20 s";
    return ::testing::AssertionSuccess();
}

void WindowTest::appendKeys(std::initializer_list<std::uint32_t> colors)
{
    for (std::uint32_t c : colors) {
        platform.colors.push_back(c);
        window->Command1_Click();
    }
}

std::vector<std::string> WindowTest::listLines() const
{
    std::vector<std::string> lines;
    for (int i = 0; i < window->List1->count(); ++i)
        lines.push_back(window->List1->line(i).toStdString());
    return lines;
}

std::vector<std::uint32_t> WindowTest::keyColorValues() const
{
    std::vector<std::uint32_t> values;
    for (int k = 1; k <= state.keyCount(); ++k)
        values.push_back(ColorValue(state.KeyColors(k).R, state.KeyColors(k).G, state.KeyColors(k).B));
    return values;
}

std::vector<std::uint32_t> WindowTest::cellColors(int count) const
{
    std::vector<std::uint32_t> values;
    for (int k = 1; k <= count; ++k)
        values.push_back(window->Picture1(k)->backColor());
    return values;
}

std::uint32_t WindowTest::barColorAt(int row) const
{
    return window->Picture2->colorAt(QPoint(window->Picture2->width() / 2 - PictureBox::kBorder, row));
}

QString WindowTest::panelText() const { return window->SSPanel1->caption(); }

std::vector<MessageBoxRequest> WindowTest::takeMessages()
{
    std::vector<MessageBoxRequest> shown;
    shown.swap(platform.shownMessages);
    return shown;
}

std::string WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return bytes;
}

std::string ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace sfumatrix

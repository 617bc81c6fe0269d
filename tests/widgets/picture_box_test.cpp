// The picture box: what was drawn read back, bands on whole pixels, clicks with their index.
#include "picture_box.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace sfumatrix {
namespace {

// Red is drawn first, so the check proves setBackColor repaints the whole interior rather than
// only the unpainted part. The box is 337 high with a 2-pixel border on each side, leaving 333
// interior rows (0..332), so rows 0, 50 and 332 are all inside.
TEST(PictureBox, BackColorClearsTheWholeBoxAndReadsBack)
{
    PictureBox box;
    box.resize(65, 337);
    box.fillRect(QRectF(0, 0, 65, 100), 0x0000FF);
    box.setBackColor(0xC0C0C0);
    EXPECT_EQ(box.backColor(), 0xC0C0C0u);
    for (int y : {0, 50, 332})
        EXPECT_EQ(box.colorAt(QPoint(10, y)), 0xC0C0C0u) << y;
}

TEST(PictureBox, FractionalRectanglesLandOnWholePixelsWithoutBlending)
{
    PictureBox box;
    box.resize(65, 337);
    box.setBackColor(0);
    // The two 1.3-unit bands meet at 1.3 and end at 2.6. Each pixel in rows 0..3 must be pure red,
    // pure green or the black background, never a mix of two.
    box.fillRect(QRectF(0, 0, 65, 1.3), 0x0000FF);
    box.fillRect(QRectF(0, 1.3, 65, 1.3), 0x00FF00);
    for (int y = 0; y < 4; ++y) {
        const std::uint32_t c = box.colorAt(QPoint(5, y));
        EXPECT_TRUE(c == 0x0000FF || c == 0x00FF00 || c == 0) << y << " blended " << std::hex << c;
    }
}

TEST(PictureBox, ClickCarriesTheIndex)
{
    // The index 17 given here is what clicked must carry.
    PictureBox box(17);
    int clicked = 0;
    QObject::connect(&box, &PictureBox::clicked, [&](int index) { clicked = index; });
    box.resize(25, 25);
    auto send = [&](QEvent::Type type, QPointF at) {
        // A press lists LeftButton among the held buttons, while a release lists none because the
        // button has just been let go.
        QMouseEvent event(type, at, box.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    send(QEvent::MouseButtonPress, {5, 5});
    // x = 40 lies outside the 25-wide box, so this press-and-release pair raises no click.
    send(QEvent::MouseButtonRelease, {40, 5}); // released outside: no click
    EXPECT_EQ(clicked, 0);
    send(QEvent::MouseButtonPress, {5, 5});
    send(QEvent::MouseButtonRelease, {6, 6});
    EXPECT_EQ(clicked, 17);
}

} // namespace
} // namespace sfumatrix

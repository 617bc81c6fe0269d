// Pixels to points of the plane, and zoom, drag and centring keeping the point under the pointer.

#include "view.h"

#include <gtest/gtest.h>

namespace sfumatrix::fractal {
namespace {

TEST(View, DefaultIsTheWholeSet)
{
    const View view;
    EXPECT_EQ(view.center, (Complex{-0.75, 0.0}));
    EXPECT_EQ(view.width, 3.5);
    EXPECT_EQ(Fractal{}.iterations, 256u);
    EXPECT_EQ(Fractal{}.kind, FractalKind::Mandelbrot);
}

TEST(View, PixelsTakeThePointAtTheirCentreWithImaginaryUpwards)
{
    const View view; // 3.5 wide; on 4 x 2 pixels 1.75 high
    const ImageSize size{4, 2};
    EXPECT_EQ(PointAtPixel(view, size, 0, 0), (Complex{-0.75 - 1.3125, 0.4375}));
    EXPECT_EQ(PointAtPixel(view, size, 3, 1), (Complex{-0.75 + 1.3125, -0.4375}));
    EXPECT_EQ(PointAtPixel(view, size, 1, 0), (Complex{-0.75 - 0.4375, 0.4375}));
    EXPECT_EQ(PointAtPosition(view, size, 2.0, 1.0), view.center);
    EXPECT_EQ(PointAtPosition(view, size, 0.0, 0.0), (Complex{-2.5, 0.875}));
}

TEST(View, ZoomKeepsThePointUnderThePointer)
{
    const ImageSize size{640, 480};
    const View view;
    for (double factor : {2.0, 0.5, 1.25}) {
        const View zoomed = ZoomedAt(view, size, 100.0, 300.0, factor);
        EXPECT_DOUBLE_EQ(zoomed.width, view.width / factor);
        const Complex before = PointAtPosition(view, size, 100.0, 300.0);
        const Complex after = PointAtPosition(zoomed, size, 100.0, 300.0);
        EXPECT_NEAR(after.re, before.re, 1e-15);
        EXPECT_NEAR(after.im, before.im, 1e-15);
    }
    // At the middle only the width changes.
    const View middle = ZoomedAt(view, size, 320.0, 240.0, 2.0);
    EXPECT_EQ(middle.center, view.center);
}

TEST(View, DragMovesThePictureWithThePointer)
{
    const ImageSize size{700, 350}; // 0.005 per pixel
    const View panned = Panned(View{}, size, 100.0, -50.0);
    EXPECT_DOUBLE_EQ(panned.center.re, -0.75 - 0.5);  // the picture moved right: we look further left
    EXPECT_DOUBLE_EQ(panned.center.im, -0.25);        // moved up: we look further down
    EXPECT_EQ(panned.width, 3.5);
    const Complex grabbed = PointAtPosition(View{}, size, 10.0, 20.0);
    const Complex released = PointAtPosition(panned, size, 110.0, -30.0);
    EXPECT_NEAR(released.re, grabbed.re, 1e-15);
    EXPECT_NEAR(released.im, grabbed.im, 1e-15);
}

TEST(View, DoubleClickCentresThePoint)
{
    const ImageSize size{640, 480};
    const View centred = CentredAt(View{}, size, 0.0, 0.0);
    EXPECT_EQ(centred.center, PointAtPosition(View{}, size, 0.0, 0.0));
    EXPECT_EQ(centred.width, 3.5);
}

} // namespace
} // namespace sfumatrix::fractal

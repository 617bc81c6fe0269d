#include "view.h"

namespace sfumatrix::fractal {

View ZoomedAt(const View& view, ImageSize size, double x, double y, double factor)
{
    const Complex anchor = PointAtPosition(view, size, x, y);
    View zoomed = view;
    zoomed.width = view.width / factor;
    // The anchor keeps its place: centre = anchor - (anchor - centre) / factor.
    zoomed.center.re = anchor.re - (anchor.re - view.center.re) / factor;
    zoomed.center.im = anchor.im - (anchor.im - view.center.im) / factor;
    return zoomed;
}

View Panned(const View& view, ImageSize size, double dx, double dy)
{
    const double unit = view.width / size.width; // one pixel, both ways
    View panned = view;
    panned.center.re = view.center.re - dx * unit;
    panned.center.im = view.center.im + dy * unit;
    return panned;
}

View CentredAt(const View& view, ImageSize size, double x, double y)
{
    View centred = view;
    centred.center = PointAtPosition(view, size, x, y);
    return centred;
}

} // namespace sfumatrix::fractal

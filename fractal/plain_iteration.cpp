#include "plain_iteration.h"

#include "escape_count.h"
#include "sine_ramp.h"

namespace sfumatrix::fractal {

EscapeImage IteratePlain(const IterationRequest& request)
{
    EscapeImage image;
    IteratePlainInto(request, image);
    return image;
}

void IteratePlainInto(const IterationRequest& request, EscapeImage& image)
{
    if (request.fractal.kind == FractalKind::SineRamp) {
        FillSineRamp(image, request.size, true);
        return;
    }
    image.prepareToWrite(request.size);
    for (int py = 0; py < request.size.height; ++py)
        for (int px = 0; px < request.size.width; ++px) {
            const Escape e = EscapeOf(request.fractal, PointAtPixel(request.view, request.size, px, py));
            image.counts[image.index(px, py)] = e.count;
            image.fractions[image.index(px, py)] = e.fraction;
        }
}

} // namespace sfumatrix::fractal

#pragma once

#include "escape_image.h"

namespace sfumatrix::fractal {

// The reference: every pixel through the plain loop, one after the other on
// one thread, with no shortcut. The fast path is measured and checked against it.
EscapeImage IteratePlain(const IterationRequest& request);
// The same into an image whose storage is used again.
void IteratePlainInto(const IterationRequest& request, EscapeImage& image);

} // namespace sfumatrix::fractal

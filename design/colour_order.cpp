// The smooth order of a picture's dominant colours (image_palette.h).

#include "image_palette.h"

#include "oklab.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sfumatrix::design {

namespace {

// Below this a 2-opt move is rounding, not a shorter path.
constexpr double kLeastGain = 1e-12;

double Distance(const OkLab& p, const OkLab& q)
{
    return std::sqrt((p.L - q.L) * (p.L - q.L) + (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b));
}

} // namespace

std::vector<DominantColour> SmoothOrder(std::vector<DominantColour> colours)
{
    const std::size_t n = colours.size();
    if (n < 3)
        return n == 2 && OkLabOf(colours[1].colour).L < OkLabOf(colours[0].colour).L
            ? std::vector<DominantColour>{colours[1], colours[0]}
            : colours;
    std::vector<OkLab> lab;
    for (const DominantColour& colour : colours)
        lab.push_back(OkLabOf(colour.colour));

    // The darkest first (the earliest of equals), then the nearest unvisited each time.
    std::vector<std::size_t> order;
    std::vector<bool> visited(n, false);
    std::size_t current = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (lab[i].L < lab[current].L)
            current = i;
    for (;;) {
        order.push_back(current);
        visited[current] = true;
        if (order.size() == n)
            break;
        std::size_t nearest = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!visited[i] && (nearest == n || Distance(lab[current], lab[i]) < Distance(lab[current], lab[nearest])))
                nearest = i;
        current = nearest;
    }

    // 2-opt on the open path: reversing order[i..j] replaces the edge into i
    // and the edge out of j (none past the end). The darkest stays first.
    const auto at = [&](std::size_t position) -> const OkLab& { return lab[order[position]]; };
    bool improved = true;
    while (improved) {
        improved = false;
        for (std::size_t i = 1; i + 1 < n; ++i)
            for (std::size_t j = i + 1; j < n; ++j) {
                double before = Distance(at(i - 1), at(i));
                double after = Distance(at(i - 1), at(j));
                if (j + 1 < n) {
                    before += Distance(at(j), at(j + 1));
                    after += Distance(at(i), at(j + 1));
                }
                if (after < before - kLeastGain) {
                    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                                 order.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                    improved = true;
                }
            }
    }
    std::vector<DominantColour> ordered;
    for (std::size_t index : order)
        ordered.push_back(colours[index]);
    return ordered;
}

} // namespace sfumatrix::design

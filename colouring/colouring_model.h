#pragma once

// How escape counts become colours: the radius, the count, the transfer, the
// density and offset, the table and its blend, as a plain value with the two
// presets (the .map programs' rule and Kalles Fraktaler's).

#include <cstdint>

namespace sfumatrix::colouring {

// A colour as 0x00RRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb MakeRgb(int r, int g, int b)
{
    return static_cast<Rgb>(r) << 16 | static_cast<Rgb>(g) << 8 | static_cast<Rgb>(b);
}

enum class Count {
    whole,      // the iteration count alone
    continuous, // nu = n - log2(ln|z_n| / ln R)
};

// Which whole number a count is, and so where its fraction is added. The
// .map programs count the escape iteration n (the first n with |z_n| > R);
// Kalles Fraktaler keeps the iterations done before the escape, N = floor(nu),
// which is n - 1 while R < |z_n| <= R^2. The continuous count is N + frac,
// frac = nu - N: nu itself with KF's numbering, nu + 1 with the escape
// iteration's, whose whole part is then n as the whole count's.
enum class Whole {
    escape, // n; continuous nu + 1
    kf,     // N; continuous nu, its fraction kept in float as KF keeps it
};

enum class Transfer { linear, sqrt, cbrt, root4, log, loglog, atan, stretched, histogram };
inline constexpr int kTransferCount = 9;

enum class Table {
    map, // the map's 256 entries, one per unit
    kf,  // KF's 1024-entry eased table, the keys spread over it
};

struct Model {
    // The escape radius the counts were made with: it decides nu when the
    // counts come with |z_n|. 2 is the preview's own.
    double radius = 2.0;
    Count count = Count::whole;
    Whole whole = Whole::escape;
    Transfer transfer = Transfer::linear;
    // Iterations per unit of the table (KF's IterDiv, 1/density); > 0.
    double iterationsPerUnit = 1.0;
    // Added after the division, in the table's own steps: entries of the
    // map's table, 1024ths of a cycle of KF's.
    double offset = 0.0;
    // KF's ColorPhaseStrength in percent: adds strength/100 of a cycle per
    // turn of the escape phase, where the counts come with one.
    double phaseStrength = 0.0;
    Table table = Table::map;
    // Between neighbouring entries by the fractional part of the position.
    bool blend = false;
    // KF's ordered dither of the 8-bit output (KF's table only).
    bool dither = false;
    // Points that never escape: the colour of position 0 of the table (the
    // map's first entry after the offset, the .map programs' rule) or a
    // colour of their own.
    bool interiorOwnColour = false;
    Rgb interior = 0;
    friend bool operator==(const Model&, const Model&) = default;
};

// The .map programs' rule, today's preview: radius 2, the escape iteration,
// one map entry per iteration, no blend, inside painted as position 0.
inline Model MapsPreset() { return Model{}; }

// Kalles Fraktaler's defaults: radius 10000, its count and 1024-entry table,
// the offset in 1024ths, the blend and the dither, black inside.
inline Model KfPreset()
{
    Model m;
    m.radius = 10000.0;
    m.count = Count::continuous;
    m.whole = Whole::kf;
    m.table = Table::kf;
    m.blend = true;
    m.dither = true;
    m.interiorOwnColour = true;
    m.interior = 0;
    return m;
}

// Today's "smooth colouring": the continuous count at radius 2, blended.
inline Model MapsSmoothPreset()
{
    Model m;
    m.count = Count::continuous;
    m.blend = true;
    return m;
}

} // namespace sfumatrix::colouring

// The user's own colouring, kept in the program's settings between sessions.
#include "custom_colouring.h"

#include "escape_count.h"
#include "program_settings.h"

#include <cmath>

namespace sfumatrix {

namespace {

// Every key below lives under this one settings group; the reader and the writer agree only
// through this string and the key literals, so a name changed in one must change in the other.
const QString kGroup = QStringLiteral("Colorazione/personalizzata");

} // namespace

// Gives nothing, rather than a partly read model, when no colouring was saved or when any stored
// value fails its check, so the caller keeps a colouring of its own.
std::optional<colouring::Model> SavedCustomColouring()
{
    QSettings settings = ProgramSettings();
    settings.beginGroup(kGroup);
    // The radius key marks whether a colouring was ever saved; without it no other key is read.
    if (!settings.contains(QStringLiteral("raggio")))
        return std::nullopt;
    colouring::Model m;
    bool ok = true;
    // Reads a double and clears ok if the stored value doesn't convert or is NaN or infinite; the
    // fallback only fills the field until the final check refuses the whole model.
    const auto number = [&](const char* key, double fallback) {
        bool read = false;
        const double v = settings.value(QLatin1String(key), fallback).toDouble(&read);
        ok = ok && read && std::isfinite(v);
        return v;
    };
    // Reads an enum index and clears ok unless it converts and lies in [0, count); with a count of
    // 2, a stored 2 or -1 fails.
    const auto choice = [&](const char* key, int count) {
        bool read = false;
        const int v = settings.value(QLatin1String(key), 0).toInt(&read);
        ok = ok && read && v >= 0 && v < count;
        return v;
    };
    m.radius = number("raggio", m.radius);
    m.count = static_cast<colouring::Count>(choice("conteggio", 2));
    m.whole = static_cast<colouring::Whole>(choice("numerazione", 2));
    m.transfer = static_cast<colouring::Transfer>(choice("trasferimento", colouring::kTransferCount));
    m.iterationsPerUnit = number("iterazioniPerPasso", m.iterationsPerUnit);
    m.offset = number("rotazione", m.offset);
    m.phaseStrength = number("fase", m.phaseStrength);
    m.table = static_cast<colouring::Table>(choice("tabella", 2));
    // These three flags go through toBool without a check, so any stored value gives some boolean.
    m.blend = settings.value(QStringLiteral("sfumatura"), false).toBool();
    m.dither = settings.value(QStringLiteral("retinatura"), false).toBool();
    m.interiorOwnColour = settings.value(QStringLiteral("internoProprio"), false).toBool();
    // Only the low 24 bits are kept: a stored 0x12345678 gives 0x345678.
    m.interior = static_cast<colouring::Rgb>(settings.value(QStringLiteral("interno"), 0).toUInt() & 0xFFFFFFu);
    // A file edited by hand may hold what no window could set.
    if (!ok || !(m.radius >= fractal::kLeastEscapeRadius && m.radius <= fractal::kGreatestEscapeRadius)
        || !(m.iterationsPerUnit > 0.0))
        return std::nullopt;
    return m;
}

// Writes every field, the radius key the reader tests first among them; the enums go in as ints,
// which the reader checks against its counts.
void SaveCustomColouring(const colouring::Model& m)
{
    QSettings settings = ProgramSettings();
    settings.beginGroup(kGroup);
    settings.setValue(QStringLiteral("raggio"), m.radius);
    settings.setValue(QStringLiteral("conteggio"), static_cast<int>(m.count));
    settings.setValue(QStringLiteral("numerazione"), static_cast<int>(m.whole));
    settings.setValue(QStringLiteral("trasferimento"), static_cast<int>(m.transfer));
    settings.setValue(QStringLiteral("iterazioniPerPasso"), m.iterationsPerUnit);
    settings.setValue(QStringLiteral("rotazione"), m.offset);
    settings.setValue(QStringLiteral("fase"), m.phaseStrength);
    settings.setValue(QStringLiteral("tabella"), static_cast<int>(m.table));
    settings.setValue(QStringLiteral("sfumatura"), m.blend);
    settings.setValue(QStringLiteral("retinatura"), m.dither);
    settings.setValue(QStringLiteral("internoProprio"), m.interiorOwnColour);
    settings.setValue(QStringLiteral("interno"), static_cast<uint>(m.interior));
}

} // namespace sfumatrix

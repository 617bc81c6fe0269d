/*
 * Reads key colours from streamed text and turns the first rule a list breaks into a
 * KeyListFailure with a reason for the user. Both feed and finish hand each line from the
 * MapLineSplitter to store, which skips short lines, refuses oversized components or one key too
 * many, and otherwise appends to result_; store returns false once it has recorded a failure.
 * noteFailure adds the splitter's not-text line when nothing failed earlier, and finish adds
 * TooFewKeys when the list ends below two keys. ReadKeyListText is one feed and one finish over
 * text held in memory.
 */
#include "key_list_reader.h"

#include "core_text.h"

namespace sfumatrix {

namespace {

const i18n::CorePattern kKeyValue{
    "palette", QT_TRANSLATE_NOOP(
                   "palette", "La riga %1 contiene il valore %2: i componenti di un colore chiave vanno da 0 a 255.")};
const i18n::CorePattern kTooManyKeys{
    "palette",
    QT_TRANSLATE_NOOP("palette",
                      "La riga %1 contiene il colore chiave numero %2: i colori chiave possono essere al massimo %3.")};
const i18n::CorePattern kOneKey{
    "palette",
    QT_TRANSLATE_NOOP("palette", "Il file contiene %1 colore chiave: per generare il file *.map ne servono almeno 2.")};
const i18n::CorePattern kFewKeys{
    "palette",
    QT_TRANSLATE_NOOP("palette", "Il file contiene %1 colori chiave: per generare il file *.map ne servono almeno 2.")};
const i18n::CorePattern kTooLargeValue{"palette", QT_TRANSLATE_NOOP("palette", "troppo grande")};

} // namespace

std::string KeyListFailure::reason() const
{
    switch (kind) {
    case Kind::ComponentTooLarge:
        // A value held at kNumberCeiling, from a huge or unreadable number, shows the "too large"
        // word in place of its digits.
        return kKeyValue(
            {std::to_string(lineNumber), value >= kNumberCeiling ? kTooLargeValue({}) : std::to_string(value)});
    case Kind::TooManyKeys:
        // The refused key is always number kMaxKeyColors + 1, because store refuses as soon as
        // kMaxKeyColors keys are held.
        return kTooManyKeys(
            {std::to_string(lineNumber), std::to_string(kMaxKeyColors + 1), std::to_string(kMaxKeyColors)});
    case Kind::TooFewKeys:
        // The count picks the singular or plural message: 1 takes kOneKey, while 0 takes kFewKeys.
        return (value == 1 ? kOneKey : kFewKeys)({std::to_string(value)});
    case Kind::NotText:
        return NotTextReason(lineNumber);
    }
    // Reached only for a kind value outside the enum.
    return {};
}

KeyListReader::KeyListReader(SkippedKeyLineHandler onSkipped)
    : onSkipped_(std::move(onSkipped))
{
}

bool KeyListReader::feed(std::string_view bytes)
{
    lines_.feed(bytes, [this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
    // The check runs after every chunk, so a not-text line is reported even when every line read
    // so far was stored.
    return !noteFailure();
}

bool KeyListReader::store(std::int64_t lineNumber, const MapLineResult& line)
{
    switch (line.outcome) {
    case MapLineOutcome::FewerThanThree:
        // A skipped line is neither a key nor a failure; the handler is optional.
        if (onSkipped_)
            onSkipped_(lineNumber);
        return true;
    case MapLineOutcome::Unreadable:
        // A number too long to read is far above any component.
        result_.failure = KeyListFailure{KeyListFailure::Kind::ComponentTooLarge, lineNumber,
                                         kNumberCeiling};
        return false;
    case MapLineOutcome::ThreeNumbers:
        break;
    }
    // One channel above 255 fails the line: "10 300 20" reports 300.
    for (std::int64_t v : line.values) {
        if (v > kMaxKeyComponent) {
            result_.failure = KeyListFailure{KeyListFailure::Kind::ComponentTooLarge, lineNumber, v};
            return false;
        }
    }
    // Checked after the components, so a line that breaks both rules reports the component.
    if (result_.keyCount == kMaxKeyColors) {
        result_.failure = KeyListFailure{KeyListFailure::Kind::TooManyKeys, lineNumber, 0};
        return false;
    }
    // Each key read starts with a Rising word of 0.
    result_.keys[static_cast<std::size_t>(result_.keyCount++)]
        = KeyColor{static_cast<std::int16_t>(line.values[0]), static_cast<std::int16_t>(line.values[1]),
                   static_cast<std::int16_t>(line.values[2]), 0};
    return true;
}

bool KeyListReader::noteFailure()
{
    // A failure recorded by store takes precedence over the splitter's not-text line.
    if (!result_.failure && lines_.notTextLine())
        result_.failure = KeyListFailure{KeyListFailure::Kind::NotText, *lines_.notTextLine(), 0};
    return result_.failure.has_value();
}

KeyListResult KeyListReader::finish()
{
    lines_.finish([this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
    // TooFewKeys only when nothing failed earlier; its line number is 0 because it concerns the
    // whole list.
    if (!noteFailure() && result_.keyCount < 2)
        result_.failure = KeyListFailure{KeyListFailure::Kind::TooFewKeys, 0, result_.keyCount};
    return result_;
}

KeyListResult ReadKeyListText(std::string_view text, const SkippedKeyLineHandler& onSkipped)
{
    KeyListReader reader(onSkipped);
    reader.feed(text);
    return reader.finish();
}

} // namespace sfumatrix

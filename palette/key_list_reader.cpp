#include "key_list_reader.h"

namespace sfumatrix {

std::string KeyListFailure::reason() const
{
    switch (kind) {
    case Kind::ComponentTooLarge:
        return "La riga " + std::to_string(lineNumber) + " contiene il valore "
            + (value >= kNumberCeiling ? std::string("troppo grande") : std::to_string(value))
            + ": i componenti di un colore chiave vanno da 0 a 255.";
    case Kind::TooManyKeys:
        return "La riga " + std::to_string(lineNumber) + " contiene il colore chiave numero "
            + std::to_string(kMaxKeyColors + 1) + ": i colori chiave possono essere al massimo "
            + std::to_string(kMaxKeyColors) + ".";
    case Kind::TooFewKeys:
        return "Il file contiene " + std::to_string(value)
            + (value == 1 ? " colore chiave" : " colori chiave")
            + ": per generare il file *.map ne servono almeno 2.";
    case Kind::NotText:
        return NotTextReason(lineNumber);
    }
    return {};
}

KeyListReader::KeyListReader(SkippedKeyLineHandler onSkipped)
    : onSkipped_(std::move(onSkipped))
{
}

bool KeyListReader::feed(std::string_view bytes)
{
    lines_.feed(bytes, [this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
    return !noteFailure();
}

bool KeyListReader::store(std::int64_t lineNumber, const MapLineResult& line)
{
    switch (line.outcome) {
    case MapLineOutcome::FewerThanThree:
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
    for (std::int64_t v : line.values) {
        if (v > kMaxKeyComponent) {
            result_.failure = KeyListFailure{KeyListFailure::Kind::ComponentTooLarge, lineNumber, v};
            return false;
        }
    }
    if (result_.keyCount == kMaxKeyColors) {
        result_.failure = KeyListFailure{KeyListFailure::Kind::TooManyKeys, lineNumber, 0};
        return false;
    }
    result_.keys[static_cast<std::size_t>(result_.keyCount++)]
        = KeyColor{static_cast<std::int16_t>(line.values[0]), static_cast<std::int16_t>(line.values[1]),
                   static_cast<std::int16_t>(line.values[2]), 0};
    return true;
}

bool KeyListReader::noteFailure()
{
    if (!result_.failure && lines_.notTextLine())
        result_.failure = KeyListFailure{KeyListFailure::Kind::NotText, *lines_.notTextLine(), 0};
    return result_.failure.has_value();
}

KeyListResult KeyListReader::finish()
{
    lines_.finish([this](std::int64_t n, const MapLineResult& line) { return store(n, line); });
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

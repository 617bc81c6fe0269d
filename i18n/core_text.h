#pragma once

// The core's user-visible texts, marked for translation without Qt. A text is
// written once, in Italian, inside QT_TRANSLATE_NOOP("folder", "...") so that
// lupdate collects it; the core still hands out plain Italian strings, and the
// Qt side (i18n/qt, TranslatedCoreMessage) turns them into the user's language
// where they are shown.
//
// A text with numbers or names is a whole sentence with %1, %2... and is kept
// as a CorePattern: the pattern registers itself so that the Qt side can find
// which sentence a finished message came from and fill its translation with
// the same values.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace sfumatrix::i18n {

// "%1".."%9" replaced by args[0]..args[8]; any other '%' stays as it is.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args);
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

struct PatternEntry {
    const char* context;
    const char* source;
    unsigned verbatim = 0; // bit n-1: %n is shown as it is (a file's name, its content)
};

// A sentence with placeholders. Define each at namespace scope in the file that
// uses it (static storage), so that it registers before main runs; the context
// is the marker's first argument, repeated:
//   const i18n::CorePattern kTooLarge{"formats", QT_TRANSLATE_NOOP("formats", "... %1 MB.")};
// A value may itself be a core text (a reason inside a reason) and is then
// translated in turn; `verbatim` names the values that never are, such as a
// file's name, so that a name that happens to read like a core text stays.
class CorePattern {
public:
    CorePattern(const char* context, const char* source, std::initializer_list<int> verbatim = {});
    CorePattern(const CorePattern&) = delete;
    CorePattern& operator=(const CorePattern&) = delete;

    // The sentence with its values; each value is shown as ShownText shows it
    // (shown_text.h), since values are what a file puts into a message.
    std::string operator()(std::initializer_list<std::string_view> args) const;
    const char* source() const { return source_; }

private:
    const char* source_;
};

// Every pattern of the program's linked code, in registration order.
const std::vector<PatternEntry>& RegisteredPatterns();

// Adds a pattern registered elsewhere: a module loaded at run time has a
// registry of its own, empty, and is handed the program's.
void RegisterPattern(const PatternEntry& entry);

// The contexts the core's texts use, for looking a whole message up.
inline constexpr const char* kCoreContexts[] = {"palette", "formats", "library", "design", "files", "animation"};

} // namespace sfumatrix::i18n

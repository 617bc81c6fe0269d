#include "core_text.h"

#include "shown_text.h"

namespace sfumatrix::i18n {
namespace {

std::vector<PatternEntry>& Patterns()
{
    // Built on first use: patterns register during static initialisation, in
    // an order between files that C++ leaves open.
    static std::vector<PatternEntry> patterns;
    return patterns;
}

template <typename Args>
std::string Fill(std::string_view pattern, const Args& args)
{
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                text += *(args.begin() + static_cast<std::ptrdiff_t>(n));
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string_view> args)
{
    return Fill(pattern, args);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& args)
{
    return Fill(pattern, args);
}

CorePattern::CorePattern(const char* context, const char* source, std::initializer_list<int> verbatim)
    : source_(source)
{
    unsigned mask = 0;
    for (int n : verbatim)
        mask |= 1u << (n - 1);
    Patterns().push_back({context, source, mask});
}

std::string CorePattern::operator()(std::initializer_list<std::string_view> args) const
{
    std::vector<std::string> shown;
    shown.reserve(args.size());
    for (std::string_view arg : args)
        shown.push_back(ShownText(arg));
    return FillPlaceholders(source_, shown);
}

const std::vector<PatternEntry>& RegisteredPatterns() { return Patterns(); }

void RegisterPattern(const PatternEntry& entry) { Patterns().push_back(entry); }

} // namespace sfumatrix::i18n

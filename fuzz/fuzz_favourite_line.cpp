// The favourite lines the library keeps in the settings, and the case folding
// of its search field: whatever the bytes, a line is refused or gives a key
// that writes back as the same line (less one trailing CR), and folding keeps
// the length, is idempotent and leaves no ASCII capital.

#include "library_index.h"
#include "text_folding.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace sfumatrix::library;

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_favourite_line: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (const auto key = FavouriteOfLine(line)) {
        if (key->path.empty() || key->path.find_first_of("\t\r\n") != std::string::npos
            || key->name.find_first_of("\r\n") != std::string::npos)
            Fail("an accepted line gives a key that cannot be a line");
        std::string expected = line;
        if (!expected.empty() && expected.back() == '\r')
            expected.pop_back();
        if (FavouriteLine(*key) != expected)
            Fail("a key does not write back as its line");
    }
    const std::string folded = FoldedCase(line);
    if (folded.size() != line.size())
        Fail("folding changes the length");
    if (FoldedCase(folded) != folded)
        Fail("folding twice differs from folding once");
    for (char c : folded)
        if (c >= 'A' && c <= 'Z')
            Fail("an ASCII capital survives folding");
    return 0;
}

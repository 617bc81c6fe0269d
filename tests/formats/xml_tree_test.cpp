// Tests that the XML reader keeps what the palette readers need and refuses malformed and hostile files without harm.

#include "xml_tree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace sfumatrix::formats {
namespace {

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>\n";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

XmlParseOptions Several()
{
    XmlParseOptions options;
    options.severalTopLevelElements = true;
    return options;
}

TEST(XmlTree, KeepsNamesAttributesTextAndLines)
{
    const XmlParseResult parsed = ParseXml("<?xml version=\"1.0\"?>\n"
                                           "<r a=\"1\" b='x &amp; y'>\n"
                                           "  <svg:c>testo</svg:c>\n"
                                           "</r>");
    ASSERT_FALSE(parsed.failure) << parsed.failure->reason;
    ASSERT_EQ(parsed.document.children.size(), 1u);
    const XmlElement& r = parsed.document.children[0];
    EXPECT_EQ(r.name, "r");
    EXPECT_EQ(r.line, 2);
    ASSERT_NE(r.attribute("b"), nullptr);
    EXPECT_EQ(*r.attribute("b"), "x & y");
    EXPECT_EQ(r.attribute("z"), nullptr);
    ASSERT_EQ(r.children.size(), 1u);
    EXPECT_EQ(r.children[0].name, "svg:c");
    EXPECT_EQ(LocalName(r.children[0].name), "c");
    EXPECT_EQ(r.children[0].text, "testo");
    EXPECT_EQ(r.children[0].line, 3);
}

TEST(XmlTree, SeveralTopLevelElementsOnlyWhenAskedAndLinesStayTheFiles)
{
    // The file starts with a UTF-8 byte-order mark, which must not shift the lines: declaration 1,
    // DOCTYPE defining n 2, comment 3, first f 4, blank 5, second f 6, g 7.
    const std::string text = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
                             "<!DOCTYPE f [<!ENTITY n \"nome\">]>\n"
                             "<!-- due fiamme -->\n"
                             "<f name=\"&n;\"/>\n"
                             "\n"
                             "<f>\n"
                             "<g/></f>\n";
    const XmlParseResult single = ParseXml(text);
    ASSERT_TRUE(single.failure);
    EXPECT_EQ(single.failure->lineNumber, 6);

    const XmlParseResult several = ParseXml(text, Several());
    ASSERT_FALSE(several.failure) << several.failure->reason;
    ASSERT_EQ(several.document.children.size(), 2u);
    EXPECT_EQ(*several.document.children[0].attribute("name"), "nome");
    EXPECT_EQ(several.document.children[0].line, 4);
    EXPECT_EQ(several.document.children[1].line, 6);
    EXPECT_EQ(several.document.children[1].children.at(0).line, 7);

    // A fault after the first element is still found, on its own line.
    const XmlParseResult broken = ParseXml("<f/>\n<f>\n\n<g></f>", Several());
    // Lines run <f/> 1, <f> 2, blank 3, then the mismatched </f> after <g> on 4, which both the
    // number and the message must carry.
    ASSERT_TRUE(broken.failure);
    EXPECT_EQ(broken.failure->lineNumber, 4);
    EXPECT_NE(broken.failure->reason.find("La riga 4"), std::string::npos);
}

TEST(XmlTree, MalformedTextIsRefusedWithItsLine)
{
    // Each text with the line its fault belongs to: empty input 1, a mismatched close 3, a
    // repeated attribute 3, an undeclared entity 2, input ending with r still open 3, a second
    // root 2.
    const struct {
        const char* text;
        std::int64_t line;
    } cases[] = {
        {"", 1},
        {"<r>\n<a>\n</r>", 3},
        {"<r>\n\n<a b=\"1\" b=\"2\"/></r>", 3},
        {"<r>\n&nessuna;</r>", 2},
        {"<r>\n<a/>\n", 3},
        {"<r/>\n<r/>", 2},
    };
    for (const auto& c : cases) {
        const XmlParseResult parsed = ParseXml(c.text);
        ASSERT_TRUE(parsed.failure) << c.text;
        EXPECT_EQ(parsed.failure->lineNumber, c.line) << c.text;
        // The message must open with the same line in words, not only carry it in lineNumber.
        EXPECT_TRUE(parsed.failure->reason.starts_with("La riga " + std::to_string(c.line) + ": "))
            << parsed.failure->reason;
    }
}

TEST(XmlTree, NestingIsBoundedWithoutCrashing)
{
    // Exactly kMaxXmlDepth levels pass. One more, or a hundred thousand, fail at the line of the
    // first level too many.
    EXPECT_FALSE(ParseXml(Nested(kMaxXmlDepth)).failure);
    for (int depth : {kMaxXmlDepth + 1, 100'000}) {
        const XmlParseResult parsed = ParseXml(Nested(depth));
        ASSERT_TRUE(parsed.failure) << depth;
        EXPECT_EQ(parsed.failure->lineNumber, kMaxXmlDepth + 1);
        EXPECT_NE(parsed.failure->reason.find("annidati"), std::string::npos);
    }
    // The synthetic element of a flame file does not count as a level.
    EXPECT_FALSE(ParseXml("<a/>" + Nested(kMaxXmlDepth), Several()).failure);
}

TEST(XmlTree, BillionLaughsAreRefused)
{
    // l0 is "ha" and each of l1..l9 holds ten of the one before, so l9 would be 10^9 copies. The
    // lines run declaration 1, DOCTYPE 2, l0 3, l1..l9 4 to 12, "]>" 13, and r using l9 on 14.
    std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY l0 \"ha\">\n";
    for (int i = 1; i <= 9; ++i) {
        text += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k)
            text += "&l" + std::to_string(i - 1) + ";";
        text += "\">\n";
    }
    text += "]>\n<r a=\"&l9;\">&l9;</r>\n";
    const XmlParseResult parsed = ParseXml(text);
    ASSERT_TRUE(parsed.failure);
    EXPECT_EQ(parsed.failure->lineNumber, 14);
}

TEST(XmlTree, ElementsMadeByEntitiesAreBounded)
{
    // 11^6 elements of 4 bytes each: under expat's amplification threshold,
    // over the memory a file this small may take.
    std::string text = "<!DOCTYPE r [\n<!ENTITY e0 \"<a/>\">\n";
    // e0 is one empty element and each of e1..e6 holds eleven of the one before. The lines are
    // DOCTYPE 1, e0 2, e1..e6 3 to 8, "]>" 9, <r> 10, and &e6; on 11.
    for (int i = 1; i <= 6; ++i) {
        text += "<!ENTITY e" + std::to_string(i) + " \"";
        for (int k = 0; k < 11; ++k)
            text += "&e" + std::to_string(i - 1) + ";";
        text += "\">\n";
    }
    text += "]>\n<r>\n&e6;</r>";
    const XmlParseResult parsed = ParseXml(text);
    ASSERT_TRUE(parsed.failure);
    EXPECT_EQ(parsed.failure->lineNumber, 11);
    EXPECT_TRUE(parsed.failure->reason.starts_with("La riga 11: il file contiene più")) << parsed.failure->reason;
    // Left out, they cost nothing, and what is held goes to the nearest held ancestor.
    const XmlParseResult light = ParseXml(text.substr(0, text.size() - 8) + "<b><k>x</k></b>&e5;</r>",
                                          XmlParseOptions{.keep = [](std::string_view n) { return n != "a" && n != "b"; }});
    ASSERT_FALSE(light.failure) << light.failure->reason;
    // Cutting the eight characters "&e6;</r>" leaves r holding b, with k inside it, followed by
    // e5's 11^5 elements. With a and b not kept, k becomes r's only child and r's text is just the
    // newline.
    ASSERT_EQ(light.document.children.size(), 1u);
    ASSERT_EQ(light.document.children[0].children.size(), 1u);
    EXPECT_EQ(light.document.children[0].children[0].name, "k");
    EXPECT_EQ(light.document.children[0].children[0].text, "x");
    EXPECT_EQ(light.document.children[0].text, "\n");
}

TEST(XmlTree, ExternalEntitiesAreNeverRead)
{
    // The file name carries the process id, so each process writes its own file.
    const std::filesystem::path secret
        = std::filesystem::temp_directory_path() / ("sfumatrix-xml-" + std::to_string(getpid()));
    std::ofstream(secret) << "segreto";
    const std::string text = "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret.string() + "\">]>\n<r>&x;</r>";
    const XmlParseResult parsed = ParseXml(text);
    // The file is removed before any assertion, so a failing ASSERT cannot leave it behind.
    std::filesystem::remove(secret);
    ASSERT_FALSE(parsed.failure) << parsed.failure->reason; // skipped, as a reader that loads nothing may
    ASSERT_EQ(parsed.document.children.size(), 1u);
    EXPECT_EQ(parsed.document.children[0].text, "");
    // In an attribute an external entity is a fault of the file.
    EXPECT_TRUE(ParseXml("<!DOCTYPE r [<!ENTITY x SYSTEM \"" + secret.string() + "\">]>\n<r a=\"&x;\"/>").failure);
}

TEST(XmlTree, EscapedTextIsSafeMarkupAndValidUtf8)
{
    // Markup characters become entities. Newline, tab and return become character references,
    // because XML turns them into spaces inside an attribute otherwise. Other control bytes become
    // spaces. Valid UTF-8 passes unchanged. Here each byte of a malformed sequence becomes "?".
    const struct {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;"},
        {"riga\nnuova\tscheda\r", "riga&#10;nuova&#9;scheda&#13;"},
        {std::string("\x01z\x7f", 3), " z "},
        {"caff\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x8E\xA8", "caff\xC3\xA8 \xE2\x82\xAC \xF0\x9F\x8E\xA8"},
        {"\xC3", "?"},
        {"\xC0\xAF", "??"},
        {"\xED\xA0\x80", "???"},
        {"\xFF" "a", "?a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
        const XmlParseResult back = ParseXml("<r a=\"" + XmlEscaped(c.text) + "\"/>");
        EXPECT_FALSE(back.failure) << c.text;
    }
    const XmlParseResult back = ParseXml("<r a=\"" + XmlEscaped("x\n<&>\"\ty") + "\"/>");
    ASSERT_FALSE(back.failure);
    // Read back, the newline and tab survive because they travelled as character references.
    EXPECT_EQ(*back.document.children[0].attribute("a"), "x\n<&>\"\ty");
}

} // namespace
} // namespace sfumatrix::formats

// The language sfumatrix-map speaks: Italian unless --lang or the environment
// asks for English; the English texts come whole from the catalogues.

#include "tool_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sfumatrix::test {
namespace {

const std::string kItalianUnknown = "sfumatrix-map: comando sconosciuto 'bogus'; 'sfumatrix-map --help' mostra l'uso.";
const std::string kEnglishUnknown = "sfumatrix-map: unknown command 'bogus'; 'sfumatrix-map --help' shows the usage.";

struct LanguageCase {
    std::vector<std::string> locale;
    std::vector<std::string> args;
    bool english;
};

TEST(Language, EnvironmentAndOptionChooseTheLanguage)
{
    const LanguageCase cases[] = {
        {{}, {"bogus"}, false},
        {{"LANG=C"}, {"bogus"}, false},
        {{"LANG=de_DE.UTF-8"}, {"bogus"}, false},
        {{"LANG=en_GB.UTF-8"}, {"bogus"}, true},
        {{"LANGUAGE=de:en", "LANG=de_DE.UTF-8"}, {"bogus"}, true},
        {{"LC_ALL=it_IT.UTF-8", "LANG=en_US.UTF-8"}, {"bogus"}, false},
        {{"LC_MESSAGES=en_US.UTF-8", "LANG=it_IT.UTF-8"}, {"bogus"}, true},
        {{}, {"--lang", "en", "bogus"}, true},
        {{}, {"bogus", "--lang=en"}, true},
        {{}, {"bogus", "--lang", "en"}, true},
        {{"LANG=en_US.UTF-8"}, {"--lang", "it", "bogus"}, false},
        {{"LANG=en_US.UTF-8"}, {"bogus", "--lang=auto"}, true},
        {{"LANG=it_IT.UTF-8"}, {"--lang=auto", "bogus"}, false},
    };
    for (const LanguageCase& c : cases) {
        std::string label;
        for (const std::string& part : c.locale)
            label += part + ' ';
        for (const std::string& part : c.args)
            label += part + ' ';
        const ToolRun run = ExpectUsageError(c.args, c.locale);
        EXPECT_EQ(run.errLines(), std::vector<std::string>{c.english ? kEnglishUnknown : kItalianUnknown}) << label;
    }
}

TEST(Language, WrongLangIsAUsageErrorInTheEnvironmentsLanguage)
{
    const struct {
        std::vector<std::string> locale;
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{},
         {"--lang", "fr", "bogus"},
         "sfumatrix-map: lingua sconosciuta 'fr' per --lang (it, en o auto); 'sfumatrix-map --help' mostra l'uso."},
        {{"LANG=en_GB.UTF-8"},
         {"bogus", "--lang=xx"},
         "sfumatrix-map: unknown language 'xx' for --lang (it, en or auto); 'sfumatrix-map --help' shows the usage."},
        {{}, {"--help", "--lang"}, "sfumatrix-map: manca la lingua dopo --lang; 'sfumatrix-map --help' mostra l'uso."},
        {{"LANG=en_GB.UTF-8"},
         {"--lang", "en", "--help", "--lang=it"},
         "sfumatrix-map: the option --lang is given twice; 'sfumatrix-map --help' shows the usage."},
    };
    for (const auto& c : cases) {
        const ToolRun run = ExpectUsageError(c.args, c.locale);
        EXPECT_EQ(run.errLines(), std::vector<std::string>{c.message});
    }
}

TEST(Language, AfterDoubleDashLangIsAFileName)
{
    const ScratchFolder folder;
    const ToolRun run = RunTool({"keys", "--", "--lang"}, {}, folder.path(), {}, {"LANG=en_GB.UTF-8"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errLines(), std::vector<std::string>{
                                  "sfumatrix-map: --lang: cannot read the file: The file or folder does not exist."});
}

// A line of --help that would read the same in any language: the program's
// name and a command, options, placeholders in capitals, nothing else.
bool LanguageNeutral(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    std::string before;
    while (words >> word) {
        const bool neutral = word == "sfumatrix-map" || before == "sfumatrix-map" || word.starts_with('[')
                             || word.starts_with('-') || word.find('|') != std::string::npos
                             || word.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos;
        before = word;
        if (!neutral)
            return false;
    }
    return true;
}

TEST(Language, EnglishHelpKeepsNoItalianLine)
{
    const ToolRun italian = RunTool({"--help"});
    const ToolRun english = RunTool({"--lang", "en", "--help"});
    ASSERT_EQ(italian.status, 0);
    ASSERT_EQ(english.status, 0);
    const std::vector<std::string> italianLines = SplitLines(italian.out);
    const std::vector<std::string> englishLines = SplitLines(english.out);
    const std::set<std::string> italianSet(italianLines.begin(), italianLines.end());
    for (const std::string& line : englishLines) {
        if (italianSet.count(line) != 0) {
            EXPECT_TRUE(LanguageNeutral(line)) << "Italian line left in the English help: " << line;
        }
    }
    // The man page is cut from these two headings.
    ASSERT_FALSE(englishLines.empty());
    EXPECT_EQ(englishLines.front(), "Usage:");
    EXPECT_EQ(std::count_if(englishLines.begin(), englishLines.end(),
                            [](const std::string& l) { return l.starts_with("Exit status:"); }),
              1);
    // Every command the Italian help shows, the English one shows too.
    for (const std::string& line : italianLines) {
        if (line.starts_with("  sfumatrix-map ")) {
            EXPECT_NE(english.out.find("  sfumatrix-map " + line.substr(16, line.find(' ', 16) - 16)),
                      std::string::npos)
                << line;
        }
    }
}

TEST(Language, CoreRefusalsAreWholeSentencesWithTheirNumbers)
{
    const struct {
        std::string mapText;
        std::string italian;
        std::string english;
    } cases[] = {
        {"1 2 3\n4 5 6\n40000 0 0\n",
         "sfumatrix-map: m.map:3: La riga 3 contiene il valore 40000: i valori ammessi vanno da 0 a 32767.",
         "sfumatrix-map: m.map:3: Line 3 holds the value 40000: the values allowed run from 0 to 32767."},
        {"0 0 0\n99999999999999999999999 0 0\n",
         "sfumatrix-map: m.map:2: La riga 2 contiene il valore troppo grande: i valori ammessi vanno da 0 a 32767.",
         "sfumatrix-map: m.map:2: Line 2 holds the value too large: the values allowed run from 0 to 32767."},
        {"0 0 0\n1 2\x01 3\n",
         "sfumatrix-map: m.map:2: La riga 2 contiene caratteri di controllo: il file non è un file di testo (forse è "
         "binario o in formato UTF-16).",
         "sfumatrix-map: m.map:2: Line 2 holds control characters: the file is not a text file (perhaps it is binary, "
         "or in UTF-16)."},
    };
    for (const auto& c : cases) {
        const ScratchFolder folder;
        folder.write("m.map", c.mapText);
        const ToolRun italian = RunTool({"keys", "m.map"}, {}, folder.path());
        const ToolRun english = RunTool({"keys", "m.map", "--lang", "en"}, {}, folder.path());
        EXPECT_EQ(italian.status, 1);
        EXPECT_EQ(english.status, 1);
        EXPECT_EQ(italian.errLines(), std::vector<std::string>{c.italian});
        EXPECT_EQ(english.errLines(), std::vector<std::string>{c.english});
    }
}

TEST(Language, AWarningAndTheFileItsNameStaysAsWritten)
{
    const ScratchFolder folder;
    folder.write("corta.map", "0 0 0\n\n255 255 255\n");
    const ToolRun run = RunTool({"--lang", "en", "keys", "corta.map"}, {}, folder.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errLines(), std::vector<std::string>{
                                  "sfumatrix-map: corta.map:2: warning: Problem loading the *.map file: the program "
                                  "will still try to load the *.map file, which probably contains blank lines."});
    // The output is data, the same in both languages.
    EXPECT_EQ(run.out, RunTool({"keys", "corta.map"}, {}, folder.path()).out);
}

// A grey ramp from black to white, as a *.map file.
std::string GreyRampMap()
{
    std::string text;
    for (int v = 0; v < 256; ++v)
        text += ' ' + std::to_string(v) + ' ' + std::to_string(v) + ' ' + std::to_string(v) + "\r\n";
    return text;
}

TEST(Language, AnalyzeWordsFollowTheLanguageItsNumbersDoNot)
{
    const ToolRun italian = RunTool({"analyze", "--from", "map", "-"}, GreyRampMap());
    const ToolRun english = RunTool({"analyze", "--from", "map", "-", "--lang", "en"}, GreyRampMap());
    ASSERT_EQ(italian.status, 0) << italian.err;
    ASSERT_EQ(english.status, 0) << english.err;
    const std::vector<std::string> it = SplitLines(italian.out);
    const std::vector<std::string> en = SplitLines(english.out);
    ASSERT_EQ(it.size(), 258u);
    ASSERT_EQ(en.size(), 258u);
    EXPECT_EQ(it.front(), "voce L C tinta DE00");
    EXPECT_EQ(en.front(), "entry L C hue DE00");
    EXPECT_TRUE(std::equal(it.begin() + 1, it.end() - 1, en.begin() + 1));
    // White to black, the wrap: CIELAB L* from 100 to 0, a CIEDE2000 of exactly 100.
    EXPECT_EQ(it.back(), "riepilogo: salto massimo 100.0000 dalla voce 256 alla 1; dalla 256 alla 1: 100.0000; "
                         "salti oltre 5: 1; luminosità crescente");
    EXPECT_EQ(en.back(), "summary: largest jump 100.0000 from entry 256 to 1; from 256 to 1: 100.0000; "
                         "jumps over 5: 1; lightness increasing");
}

TEST(Language, RefusalsOfAnalyzeSimulateAndTheCycleGifInEnglish)
{
    const std::string help = "; 'sfumatrix-map --help' shows the usage.";
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "the command is missing (generate, keys, list, fit, render, convert, gradients, random, adjust, from-image, "
             "index, analyze, simulate or equalize)"},
        {{"analyze"}, "analyze needs the file to read"},
        {{"analyze", "a.map", "b.map"}, "analyze reads only one file"},
        {{"simulate", "a.map", "-o", "b.map"},
         "simulate needs the view to simulate (--view grey, protan, deutan or tritan)"},
        {{"simulate", "--view", "achro", "a.map", "-o", "b.map"},
         "invalid value 'achro' for --view (grey, protan, deutan or tritan)"},
        {{"simulate", "--view", "grey", "--severity", "50", "a.map", "-o", "b.map"},
         "--severity applies only with --view protan, deutan or tritan"},
        {{"simulate", "--view", "protan", "--severity"}, "the percentage is missing after --severity"},
        {{"render", "--delay", "4", "-o", "x.gif", "a.map"}, "--delay applies only with --cycle-gif"},
        {{"render", "--cycle-gif", "257", "-o", "x.gif", "a.map"}, "invalid value '257' for --cycle-gif (1 to 256)"},
        {{"render", "--cycle-gif", "8", "--delay", "0", "-o", "x.gif", "a.map"},
         "invalid value '0' for --delay (hundredths of a second, 1 to 6000)"},
        {{"render", "--cycle-gif", "8", "--smooth", "-o", "x.gif", "a.map"},
         "--smooth does not apply with --cycle-gif: the GIF shows the entries' colours, unblended"},
        {{"render", "--cycle-gif", "8", "--table", "kf", "-o", "x.gif", "a.map"},
         "--cycle-gif needs the map table: KF's table has 1024 colours, not the map's 256 entries"},
        {{"render", "--transfer", "cube", "-o", "x.png", "a.map"},
         "invalid value 'cube' for --transfer (linear, sqrt, cbrt, root4, log, loglog, atan, stretched or histogram)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.begin(), {"--lang", "en"});
        const ToolRun run = ExpectUsageError(args);
        EXPECT_EQ(run.errLines(), std::vector<std::string>{"sfumatrix-map: " + c.message + help});
    }
}

} // namespace
} // namespace sfumatrix::test

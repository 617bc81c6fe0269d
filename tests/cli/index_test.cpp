// sfumatrix-map index over a folder made here: the lines, their order, the
// keys column, files that cannot be read and usage errors.

#include "tool_runner.h"

#include "map_file_format.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sfumatrix::test {
namespace {

MapTableType Constant(MapEntry colour)
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k)
        map.at(k) = colour;
    return map;
}

MapTableType GreyRamp()
{
    MapTableType map;
    for (int k = 1; k <= kMapEntries; ++k) {
        const auto v = static_cast<std::int16_t>(k - 1);
        map.at(k) = {v, v, v};
    }
    return map;
}

// Red, then green (UGR colours are R + 256 G + 65536 B).
const std::string kTwoGradients = "uno {\ngradient:\n  title=\"Uno\"\n  index=0 color=255\n  index=399 color=255\n}\n"
                                  "due {\ngradient:\n  index=0 color=65280\n  index=399 color=65280\n}\n";

// Pure red in OKLab (L 0.627955, a 0.224863, b 0.125846, Ottosson's table):
// C = hypot(a, b) = 0.257683, hue = atan2(b, a) = 29.2338°. Pure green: L
// 0.866440, a -0.233888, b 0.179498: C 0.294827, hue 142.4955° (142.4953 with
// the table's digits carried further). The grey ramp's L is the mean of the
// cube roots of its 256 linear values, 0.582396.
const std::string kRed = "0.6280\t0.2577\t29.2339";
const std::string kGreen = "0.8664\t0.2948\t142.4953";
const std::string kGrey = "0.5824\t0.0000\t-";

struct Fixture {
    ScratchFolder folder;
    std::string root = folder.path().string();
    Fixture()
    {
        folder.write("rosso.map", MapFileText(Constant({255, 0, 0})));
        folder.write("grigio.map", MapFileText(GreyRamp()));
        std::filesystem::create_directory(folder.path() / "sotto");
        folder.write("sotto/due.ugr", kTwoGradients);
        folder.write("rotto.gpl", "GIMP Palette\n1 2 3\n4 5\n");
        folder.write("leggimi.txt", "Non è una tavolozza.\n");
    }
    std::string line(const std::string& file, int index, const std::string& name, const std::string& measures,
                     const std::string& keys = "-") const
    {
        std::string text = root;
        text.append("/").append(file);
        for (const std::string& field : {std::to_string(index), name, measures, keys})
            text.append("\t").append(field);
        return text;
    }
};

TEST(Index, OneLinePerGradientInWalkOrderAndTheUnreadableOnStandardError)
{
    const Fixture f;
    const ToolRun run = RunTool({"index", f.root});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected = {
        f.line("grigio.map", 1, "grigio", kGrey),
        f.line("rosso.map", 1, "rosso", kRed),
        f.line("sotto/due.ugr", 1, "Uno", kRed),
        f.line("sotto/due.ugr", 2, "due", kGreen),
    };
    EXPECT_EQ(SplitLines(run.out), expected);
    const std::vector<std::string> errors = run.errLines();
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_EQ(errors[0].rfind("sfumatrix-map: " + f.root + "/rotto.gpl: La riga 3", 0), 0u) << errors[0];
}

// Runs `sfumatrix-map index folder` as nobody (permission bits stop no
// root): its exit status and standard error.
std::pair<int, std::string> IndexAsNobody(const std::string& folder)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {-1, ""};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(pipeFds[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            _exit(126);
        ::unsetenv("LANGUAGE");
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        ::unsetenv("LANG");
        ::execl(SFUMATRIX_MAP_PATH, SFUMATRIX_MAP_PATH, "index", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ::close(pipeFds[1]);
    std::string err;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        err.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, err};
}

TEST(Index, AFifoByNameAndAFolderThatCannotBeEnteredAreReported)
{
    const ScratchFolder folder;
    const std::filesystem::path& here = folder.path();
    const std::string fifo = (here / "canale.map").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Named, it is refused at once, not waited on for a writer.
    const ToolRun named = RunTool({"index", fifo});
    EXPECT_EQ(named.status, 1);
    EXPECT_EQ(named.out, "");
    EXPECT_EQ(named.err, "sfumatrix-map: " + fifo
                             + ": Il file non si può leggere: Il percorso non indica un file normale.\n");
    // Met in a folder it is no palette file, as before.
    const ToolRun walked = RunTool({"index", here.string()});
    EXPECT_EQ(walked.status, 0) << walked.err;
    EXPECT_EQ(walked.err, "");

    // Names that can be read but not reached: the folder is reported.
    const std::string shut = (here / "chiusa").string();
    std::filesystem::create_directory(shut);
    folder.write("chiusa/rosso.map", "255 0 0\n");
    std::filesystem::permissions(here, std::filesystem::perms::all); // nobody reaches `chiusa`
    std::filesystem::permissions(shut, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                                           | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    const auto [status, err] = IndexAsNobody(shut);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "sfumatrix-map: " + shut + ": La cartella non si può leggere: Permesso negato.\n");
    std::filesystem::permissions(shut, std::filesystem::perms::owner_all);
}

TEST(Index, SortedReversedAndWithKeys)
{
    const Fixture f;
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        {{"--sort", "hue"},
         {f.line("rosso.map", 1, "rosso", kRed), f.line("sotto/due.ugr", 1, "Uno", kRed),
          f.line("sotto/due.ugr", 2, "due", kGreen), f.line("grigio.map", 1, "grigio", kGrey)}},
        // Reversed: ties keep name order, the grey stays last.
        {{"--sort", "hue", "--reverse"},
         {f.line("sotto/due.ugr", 2, "due", kGreen), f.line("rosso.map", 1, "rosso", kRed),
          f.line("sotto/due.ugr", 1, "Uno", kRed), f.line("grigio.map", 1, "grigio", kGrey)}},
        {{"--reverse", "--sort", "lightness"},
         {f.line("sotto/due.ugr", 2, "due", kGreen), f.line("rosso.map", 1, "rosso", kRed),
          f.line("sotto/due.ugr", 1, "Uno", kRed), f.line("grigio.map", 1, "grigio", kGrey)}},
        {{"--sort", "name"},
         {f.line("sotto/due.ugr", 2, "due", kGreen), f.line("grigio.map", 1, "grigio", kGrey),
          f.line("rosso.map", 1, "rosso", kRed), f.line("sotto/due.ugr", 1, "Uno", kRed)}},
        // Every map here is two keys: all tie, in name order.
        {{"--sort", "keys"},
         {f.line("sotto/due.ugr", 2, "due", kGreen, "2"), f.line("grigio.map", 1, "grigio", kGrey, "2"),
          f.line("rosso.map", 1, "rosso", kRed, "2"), f.line("sotto/due.ugr", 1, "Uno", kRed, "2")}},
        {{"--keys"},
         {f.line("grigio.map", 1, "grigio", kGrey, "2"), f.line("rosso.map", 1, "rosso", kRed, "2"),
          f.line("sotto/due.ugr", 1, "Uno", kRed, "2"), f.line("sotto/due.ugr", 2, "due", kGreen, "2")}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"index"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(f.root);
        SCOPED_TRACE(args[1]);
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(SplitLines(run.out), c.lines);
    }
}

TEST(Index, SeveralFoldersAndTheInstalledMaps)
{
    const Fixture f;
    const ToolRun run = RunTool({"index", f.root + "/sotto", SFUMATRIX_MAPS_FOLDER});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = SplitLines(run.out);
    ASSERT_GE(lines.size(), 2u + 24u);
    EXPECT_EQ(lines[0], f.line("sotto/due.ugr", 1, "Uno", kRed));
    EXPECT_EQ(lines[2].rfind(std::string(SFUMATRIX_MAPS_FOLDER) + "/", 0), 0u) << lines[2];

    const ToolRun missing = RunTool({"index", f.root + "/assente"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "sfumatrix-map: " + f.root + "/assente: La cartella non esiste.\n");
}

TEST(Index, UsageErrorsExitTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"index"},
        {"index", "--sort", "colore", "."},
        {"index", "--sort"},
        {"index", "--reverse", "."},
        {"index", "--keys", "--keys", "."},
        {"index", "-"},
    };
    for (const auto& args : cases)
        ExpectUsageError(args);
    EXPECT_NE(RunTool({"--help"}).out.find("sfumatrix-map index [--sort name|lightness|chroma|hue|keys]"),
              std::string::npos);
}

} // namespace
} // namespace sfumatrix::test

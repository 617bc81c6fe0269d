#include "library_index.h"

#include "core_text.h"
#include "file_bytes.h"
#include "files.h"
#include "format_registry.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <system_error>
#include <utility>

namespace sfumatrix::library {

namespace {

namespace fs = std::filesystem;

const i18n::CorePattern kFolderUnreadable{"library",
                                          QT_TRANSLATE_NOOP("library", "La cartella non si può leggere: %1")};

// Enough of the head for every sniffer: a file that no extension claims is
// read whole only when its content is recognised.
constexpr std::size_t kSniffedBytes = 64 * 1024;

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

LibraryEntry Unreadable(const std::string& path, std::string reason)
{
    LibraryEntry entry;
    entry.path = path;
    entry.name = FileNameOf(path);
    entry.unreadable = std::move(reason);
    return entry;
}

std::vector<LibraryEntry> RowsOf(const std::string& path, std::string_view bytes, bool withKeys)
{
    formats::RecognisedReading read = formats::ReadRecognised(bytes, path);
    const formats::FileFormat* format = read.format;
    formats::GradientsResult& result = read.result;
    if (result.failure)
        return {Unreadable(path, result.failure->reason)};
    std::vector<LibraryEntry> rows;
    rows.reserve(result.gradients.size());
    int index = 0;
    for (formats::NamedGradient& gradient : result.gradients) {
        LibraryEntry& row = rows.emplace_back();
        row.path = path;
        row.index = ++index;
        row.name = std::move(gradient.name);
        row.format = format->name;
        row.map = gradient.map;
        row.measures = MeasuresOf(row.map);
        if (withKeys)
            row.keys = KeysWithinTwo(row.map);
    }
    return rows;
}

// The rows of a file met in a folder: none when it is no palette file (no
// format claims its extension, and its head is no palette by content alone:
// a system file holding "0 0" is none).
std::vector<LibraryEntry> RowsOfFolderFile(const std::string& path, bool withKeys)
{
    const bool claimed = formats::FormatOfPath(path) != nullptr;
    FileBytes read = claimed ? ReadFileHead(path, formats::kMaxImportBytes, true) : ReadFileHead(path, kSniffedBytes);
    if (!read.failure.empty())
        return claimed ? std::vector{Unreadable(path, read.failure)} : std::vector<LibraryEntry>{};
    if (!claimed) {
        if (!formats::PaletteByContentAlone(read.bytes))
            return {};
        if (!read.whole)
            read = ReadFileHead(path, formats::kMaxImportBytes, true);
        if (!read.failure.empty())
            return {Unreadable(path, read.failure)};
    }
    if (!read.whole)
        return {Unreadable(path, formats::TooLargeToImport().reason)};
    return RowsOf(path, read.bytes, withKeys);
}

bool Hidden(const fs::path& path)
{
    const std::string name = path.filename().string();
    return !name.empty() && name.front() == '.';
}

struct Walk {
    bool withKeys;
    const std::function<void(std::vector<LibraryEntry>)>& rowsOfFile;
    const std::atomic<bool>* cancel;
    // Folders entered, by device and inode: a link back up is not followed again.
    std::set<std::pair<dev_t, ino_t>> visited;

    bool cancelled() const { return cancel != nullptr && cancel->load(); }

    void hand(std::vector<LibraryEntry> rows)
    {
        if (!rows.empty())
            rowsOfFile(std::move(rows));
    }

    void folder(const std::string& path)
    {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            hand({Unreadable(path, kFolderUnreadable({files::ReasonForError(errno)}))});
            return;
        }
        if (!visited.insert({status.st_dev, status.st_ino}).second)
            return;
        // Its names could be listed, but none of its files reached.
        if (::access(path.c_str(), X_OK) != 0) {
            hand({Unreadable(path, kFolderUnreadable({files::ReasonForError(errno)}))});
            return;
        }
        std::vector<fs::path> children;
        std::error_code error;
        for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error))
            if (!Hidden(it->path()))
                children.push_back(it->path());
        if (error) {
            hand({Unreadable(path, kFolderUnreadable({files::ReasonForError(error.value())}))});
            return;
        }
        std::sort(children.begin(), children.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename().native() < b.filename().native(); });
        for (const fs::path& child : children) {
            if (cancelled())
                return;
            visit(child.string());
        }
    }

    void visit(const std::string& path)
    {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (fs::is_directory(status))
            folder(path);
        else if (fs::is_regular_file(status))
            hand(RowsOfFolderFile(path, withKeys));
        // A dangling link, a device, a pipe: no palette file to list.
    }
};

} // namespace

void IndexFolder(const std::string& folder, bool withKeys,
                 const std::function<void(std::vector<LibraryEntry>)>& rowsOfFile,
                 const std::atomic<bool>* cancel)
{
    Walk walk{withKeys, rowsOfFile, cancel, {}};
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (fs::is_directory(status))
        walk.folder(folder);
    else if (fs::exists(status))
        walk.hand(IndexFile(folder, withKeys));
    else
        walk.hand({Unreadable(folder, QT_TRANSLATE_NOOP("library", "La cartella non esiste."))});
}

std::vector<LibraryEntry> IndexFile(const std::string& path, bool withKeys)
{
    const FileBytes read = ReadFileHead(path, formats::kMaxImportBytes, true);
    if (!read.failure.empty())
        return {Unreadable(path, read.failure)};
    if (!read.whole)
        return {Unreadable(path, formats::TooLargeToImport().reason)};
    return RowsOf(path, read.bytes, withKeys);
}

} // namespace sfumatrix::library

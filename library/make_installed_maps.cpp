// sfumatrix-make-maps FOLDER: writes the installed maps into FOLDER as .map
// files, replacing the .map files it held, so a renamed map leaves no stale one.

#include "installed_maps.h"
#include "map_file_format.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "uso: sfumatrix-make-maps CARTELLA\n");
        return 2;
    }
    const fs::path folder(argv[1]);
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".map")
            fs::remove(entry.path());
    for (const sfumatrix::library::InstalledMap& installed : sfumatrix::library::InstalledMaps()) {
        std::ofstream out(folder / installed.fileName, std::ios::binary);
        out << sfumatrix::MapFileText(installed.map);
        if (!out.flush()) {
            std::fprintf(stderr, "sfumatrix-make-maps: %s non si scrive\n", installed.fileName.c_str());
            return 1;
        }
    }
    return 0;
}

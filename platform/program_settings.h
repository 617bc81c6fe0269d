#pragma once

#include <QSettings>

namespace sfumatrix {

// The program's one settings file, Sfumatrix/Sfumatrix.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config): the language,
// favourites, recent folders, options and where each window stood. Named
// here rather than through the application's organisation, which would also
// move the program's data folder.
QSettings ProgramSettings();

// Versions up to 1.2 wrote the language, favourites, recent folders and
// options to "Unknown Organization/Sfumatrix.conf" beside it. Moves what that
// file holds into the program's file (a key the program's file already has
// keeps its value there) and then removes it, so that it is moved once.
// Nothing is removed unless everything was written. Called at start-up,
// before any setting is read.
void MoveEarlierSettings();

} // namespace sfumatrix

// Where a program's data files live, and whether they are all usable.
//
// An installed executable finds its data at a fixed path relative to its
// own folder (SDL_GetBasePath), so the whole installation can move; only an
// executable that runs from the build folder it was compiled in uses the
// source folder. Nothing falls back to a compiled-in folder.
#pragma once
#include <string>
#include <vector>

namespace plat {

struct DataLocation {
  std::string buildDir;        // the folder a build-tree executable runs from
  std::string sourceDir;       // that executable's data
  std::string fromExecutable;  // an installed executable's data, relative to its folder
};

// The data folder: `override` when given; sourceDir for an executable in
// buildDir; else fromExecutable from the executable's folder. The folder
// need not exist: checkDataFiles says what is wrong with it.
std::string findDataDir(const std::string& override, const DataLocation& where);

// Every file of `files` (paths relative to dataDir) exists and decodes with
// the library that loads it: pictures with SDL_image, effects (.wav) and
// tunes (.mp3, .ogg) with SDL_mixer, opened on its silent dummy driver for
// the check, so no sound device is needed. Returns "" when all are sound,
// else one line naming the first bad file and the folder searched.
std::string checkDataFiles(const std::string& dataDir, const std::vector<std::string>& files);

}  // namespace plat

// Where a program's data files live, and whether they are all usable.
//
// An installed executable finds its data at a fixed path relative to its
// own folder (SDL_GetBasePath), so the whole installation can move; only an
// executable that runs from the build folder it was compiled in uses the
// source folder. Nothing falls back to a compiled-in folder.
#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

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

class SilentMixer;

// The same check, begun now and answered later: the constructor opens the
// silent mixer (SDL's audio must not start beside other SDL work) and returns;
// the sounds and the pictures are checked on threads of their own while the
// caller does something else, such as opening the window.
class DataCheck {
 public:
  // The pictures named in keep are kept as decoded (surfaces of
  // SDL_PIXELFORMAT_ARGB8888), for the first screen to use instead of
  // decoding them again.
  DataCheck(std::string dataDir, std::vector<std::string> files, std::vector<std::string> keep = {});
  ~DataCheck();  // waits for the pictures; frees what was kept and not taken
  DataCheck(const DataCheck&) = delete;
  DataCheck& operator=(const DataCheck&) = delete;
  // Waits for the pictures; then as checkDataFiles.
  std::string result();
  // After result(): the kept pictures, by file; the caller frees them.
  std::map<std::string, SDL_Surface*> takeKept();

 private:
  void check(size_t i, SilentMixer* mixer);
  void join();  // waits for the threads; then closes what the mixer left
  std::string dataDir_;
  std::vector<std::string> files_, why_;
  std::vector<SDL_Surface*> kept_;  // by file, for those in keep
  std::vector<size_t> pictures_;
  std::vector<bool> keep_;
  std::atomic<size_t> next_{0};
  std::unique_ptr<SilentMixer> mixer_;
  std::vector<std::thread> workers_;
};

}  // namespace plat

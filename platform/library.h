// A shared library opened at run time, and its functions looked up by name:
// for the media libraries the game loads when it first needs them rather
// than when the program is loaded (see platform/mixer.h, platform/png.h).
#pragma once
#include <string>

namespace plat {

class Library {
 public:
  // One of SDL2's companion libraries by its name ("SDL2_mixer"), as this
  // system names its file; kept open for the rest of the run.
  explicit Library(const char* sdlCompanion);
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  // Fills fn with the library's function of that name; a missing one makes
  // the library not ok, and error() names the first missing.
  template <class F>
  void get(F*& fn, const char* name) {
    fn = reinterpret_cast<F*>(lookUp(name));
  }

 private:
  void* lookUp(const char* name);
  std::string file_;
  void* handle_ = nullptr;
  bool ok_ = false;
  std::string error_;
};

}  // namespace plat

// Persistent key/value store: one JSON object file.
//
// Numbers and texts keep their kind. Several copies of a program may share
// the file: every read gives what is on disk now (read again whenever the
// file has changed), and a save writes only its own key, merged into the
// file as it is at that moment, under an exclusive lock on a ".lock" file
// beside it, through a temporary file of this process (flush, rename), so no
// copy undoes another's keys. A store file that is a symbolic link is
// written through to its target; the link stays.
//
// A file that was read and does not parse is kept aside (renamed with a
// ".corrupt-<n>" suffix) and the store starts empty. A file that exists but
// cannot be read is left exactly as it is: one warning, and for the rest of
// the run reads give only what this run saved and nothing is written. A
// failed save leaves a one-line warning on stderr; the value still reads
// back for the rest of the run. Never throws.
#pragma once
#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace plat {

using StoreValue = std::variant<double, std::string>;

class Store {
 public:
  // folder: where the file lives (created if missing; empty: the working
  // folder); file name "settings.json".
  explicit Store(std::string folder);
  std::optional<StoreValue> get(const std::string& key) const;
  void save(const std::string& key, const StoreValue& value);
  // Every key: on disk now, with this run's unwritten saves over them. The
  // reference stays valid until the file changes or the next save.
  const std::map<std::string, StoreValue>& all() const;
  const std::string& path() const { return path_; }

  // The user's data folder for an application of an organisation
  // (SDL_GetPrefPath; the working folder if there is none).
  static std::string defaultFolder(const std::string& organisation, const std::string& application);

 private:
  struct Signature {  // tells whether the file changed since it was read
    ino_t ino = 0;
    off_t size = -1;
    long long mtimeNs = -1;
    bool operator==(const Signature&) const = default;
  };
  void refresh() const;
  std::string target() const;  // the file written: path_, or the end of its links

  std::string folder_, path_;
  bool untouchable_ = false;                          // exists but could not be read at start
  std::map<std::string, StoreValue> unsaved_;         // saves that did not reach the file
  mutable std::map<std::string, StoreValue> onDisk_;  // the file as last read or written
  mutable std::map<std::string, StoreValue> merged_;  // onDisk_ with unsaved_ over it
  mutable Signature seen_;
};

}  // namespace plat

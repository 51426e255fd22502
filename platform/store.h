// Persistent key/value store: one JSON object file.
//
// Numbers and texts keep their kind. Saves are atomic (temporary file, flush,
// rename). A file that cannot be parsed is kept aside (renamed with a
// ".corrupt-<n>" suffix) and the store starts empty; a failed save leaves a
// one-line warning on stderr and changes nothing else. Never throws.
#pragma once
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
  const std::map<std::string, StoreValue>& all() const { return values_; }
  const std::string& path() const { return path_; }

  // The user's data folder for an application of an organisation
  // (SDL_GetPrefPath; the working folder if there is none).
  static std::string defaultFolder(const std::string& organisation, const std::string& application);

 private:
  void load();
  std::string folder_, path_;
  std::map<std::string, StoreValue> values_;
};

}  // namespace plat

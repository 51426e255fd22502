#include "platform/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace plat {

namespace fs = std::filesystem;

Store::Store(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) folder_ = ".";
  path_ = (fs::path(folder_) / "settings.json").string();
  std::error_code ec;
  fs::create_directories(folder_, ec);  // a failure shows up as a warning on save
  load();
}

void Store::load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    // Keep the player's only copy aside rather than overwrite it.
    for (int n = 1;; ++n) {
      std::string aside = path_ + ".corrupt-" + std::to_string(n);
      if (fs::exists(aside, ec)) continue;
      fs::rename(path_, aside, ec);
      if (ec)
        std::fprintf(stderr, "warning: could not keep unreadable settings %s aside: %s\n", path_.c_str(),
                     ec.message().c_str());
      else
        std::fprintf(stderr, "warning: unreadable settings kept as %s, starting from defaults\n",
                     aside.c_str());
      break;
    }
    return;
  }
  for (auto& [k, v] : j.items()) {
    if (v.is_number())
      values_[k] = v.get<double>();
    else if (v.is_string())
      values_[k] = v.get<std::string>();
  }
}

std::optional<StoreValue> Store::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Store::save(const std::string& key, const StoreValue& value) {
  values_[key] = value;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) {
    if (const double* d = std::get_if<double>(&v))
      j[k] = *d;
    else
      j[k] = std::get<std::string>(v);
  }
  std::string text = j.dump(2) + "\n";
  std::string tmp = path_ + ".tmp";
  auto fail = [&](const char* reason) {
    std::fprintf(stderr, "warning: could not save settings to %s: %s\n", path_.c_str(), reason);
  };
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return fail(std::strerror(errno));
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = ok && std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
  int err = errno;
  if (std::fclose(f) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    std::remove(tmp.c_str());
    return fail(std::strerror(err));
  }
  if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
    err = errno;
    std::remove(tmp.c_str());
    return fail(std::strerror(err));
  }
  // Make the rename itself durable.
  int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

std::string Store::defaultFolder(const std::string& organisation, const std::string& application) {
  char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!p) return ".";
  std::string s = p;
  SDL_free(p);
  return s;
}

}  // namespace plat

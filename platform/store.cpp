#include "platform/store.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace plat {

namespace fs = std::filesystem;

namespace {

// What a look at the file found.
struct FileRead {
  enum Kind { Missing, Unreadable, Unparsable, Parsed } kind = Missing;
  nlohmann::json object;  // Parsed: the whole object, kinds the store does not use included
  std::string error;      // Unreadable: why
};

FileRead readFile(const std::string& path) {
  FileRead r;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) {  // ENOTDIR: the folder cannot exist either
      r.kind = FileRead::Unreadable;
      r.error = std::strerror(errno);
    }
    return r;
  }
  std::string text;
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      text.append(buf, size_t(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      r.kind = FileRead::Unreadable;  // a folder, an I/O error: not the player's fault, not corrupt
      r.error = std::strerror(errno);
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  r.object = nlohmann::json::parse(text, nullptr, false);
  r.kind = r.object.is_object() ? FileRead::Parsed : FileRead::Unparsable;  // a discarded parse is no object
  return r;
}

std::map<std::string, StoreValue> valuesOf(const nlohmann::json& object) {
  std::map<std::string, StoreValue> out;
  for (auto& [k, v] : object.items()) {
    if (v.is_number())
      out[k] = v.get<double>();
    else if (v.is_string())
      out[k] = v.get<std::string>();
  }
  return out;
}

// Holds an exclusive lock on `file`.lock while it lives; without one (a
// folder we may not write) the caller goes on unlocked and its own write
// reports the failure.
class FileLock {
 public:
  explicit FileLock(const std::string& file) {
    fd_ = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ >= 0)
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
      }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Renames a file that does not parse to the first free ".corrupt-<n>" name.
void keepAside(const std::string& path) {
  std::error_code ec;
  for (int n = 1;; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    if (fs::exists(aside, ec)) continue;
    fs::rename(path, aside, ec);
    if (ec)
      std::fprintf(stderr, "warning: could not keep unreadable settings %s aside: %s\n", path.c_str(),
                   ec.message().c_str());
    else
      std::fprintf(stderr, "warning: unreadable settings kept as %s, starting from defaults\n", aside.c_str());
    return;
  }
}

}  // namespace

Store::Store(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) folder_ = ".";
  path_ = (fs::path(folder_) / "settings.json").string();
  std::error_code ec;
  fs::create_directories(folder_, ec);  // a failure shows up as a warning on save
  const std::string file = target();
  FileLock lock(file);
  FileRead r = readFile(file);
  if (r.kind == FileRead::Unreadable) {
    untouchable_ = true;
    std::fprintf(stderr, "warning: cannot read settings %s (%s); using defaults for this run, file left as it is\n",
                 path_.c_str(), r.error.c_str());
  } else if (r.kind == FileRead::Unparsable) {
    keepAside(file);  // the player's only copy: never overwritten
  }
  refresh();
}

std::string Store::target() const {
  fs::path p = path_;
  std::error_code ec;
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    fs::path link = fs::read_symlink(p, ec);
    if (ec) break;
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return p.string();
}

void Store::refresh() const {
  if (!untouchable_) {
    Signature now;
    struct stat st;
    if (::stat(path_.c_str(), &st) == 0) {
      now = {st.st_ino, st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    if (!(now == seen_)) {
      FileRead r = readFile(path_);
      if (r.kind == FileRead::Parsed) {
        onDisk_ = valuesOf(r.object);
      } else if (r.kind == FileRead::Missing) {
        onDisk_.clear();
      }  // a file broken while we run: keep what we last knew, the next start keeps it aside
      seen_ = now;
    }
  }
  std::map<std::string, StoreValue> m = onDisk_;
  for (const auto& [k, v] : unsaved_) m[k] = v;
  if (m != merged_) merged_ = std::move(m);  // unchanged: references handed out stay valid
}

std::optional<StoreValue> Store::get(const std::string& key) const {
  refresh();
  auto it = merged_.find(key);
  if (it == merged_.end()) return std::nullopt;
  return it->second;
}

const std::map<std::string, StoreValue>& Store::all() const {
  refresh();
  return merged_;
}

void Store::save(const std::string& key, const StoreValue& value) {
  unsaved_[key] = value;
  if (untouchable_) {  // warned at start: this run never replaces that file
    refresh();
    return;
  }
  const std::string file = target();
  auto fail = [&](const std::string& reason) {
    std::fprintf(stderr, "warning: could not save settings to %s: %s\n", path_.c_str(), reason.c_str());
    refresh();
  };

  FileLock lock(file);
  FileRead r = readFile(file);
  nlohmann::json j = nlohmann::json::object();
  if (r.kind == FileRead::Parsed) {
    j = std::move(r.object);
  } else if (r.kind == FileRead::Unreadable) {
    return fail(r.error);
  } else if (r.kind == FileRead::Unparsable) {
    // Broken since we started: keep it aside and carry on from what we knew.
    keepAside(file);
    for (const auto& [k, v] : onDisk_) std::visit([&](const auto& x) { j[k] = x; }, v);
  }
  std::visit([&](const auto& x) { j[key] = x; }, value);

  const std::string text = j.dump(2) + "\n";
  const std::string tmp = file + ".tmp-" + std::to_string(::getpid());  // no other copy writes this name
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
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    err = errno;
    std::remove(tmp.c_str());
    return fail(std::strerror(err));
  }
  // Make the rename itself durable.
  int dfd = ::open(fs::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  unsaved_.erase(key);
  seen_ = {};  // read back what is now on disk
  refresh();
}

std::string Store::defaultFolder(const std::string& organisation, const std::string& application) {
  char* p = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!p) return ".";
  std::string s = p;
  SDL_free(p);
  return s;
}

}  // namespace plat

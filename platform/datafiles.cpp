#include "platform/datafiles.h"

#include "platform/mixer.h"
#include "platform/png.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>

namespace plat {

namespace fs = std::filesystem;

namespace {
bool endsWith(const std::string& s, const char* tail) {
  const std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
}  // namespace

// The mixer on the dummy driver, for as long as the check runs; the game's
// own audio opens its real device afterwards. The audio subsystem is started
// (and later quit, and the driver hint put back) by the thread that makes the
// check, before the other threads start: SDL counts its subsystems' users
// without a lock, and that thread starts the video (and with it the events,
// which the audio counts as used too) meanwhile. The mixer itself is loaded,
// opened and closed by the thread that checks the sounds, so that loading it
// and closing its device (which waits on the mixing thread) cost the caller
// nothing.
class SilentMixer {
 public:
  SilentMixer() {
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    previous_ = hint ? hint : "";
    hadHint_ = hint != nullptr;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
      error_ = SDL_GetError();
    else
      audioUp_ = true;
  }
  // Only the audio device's own state: safe beside the caller's video work.
  void openDevice() {
    if (!audioUp_) return;
    mix_ = mixer::api();
    if (!mix_) {
      error_ = mixer::error();
      return;
    }
    mix_->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Only decoding is checked, so the buffer's size does not matter, but
    // closing waits on the mixing thread for several buffers: at the game's
    // 1024 frames that was 65 ms, at 64 it is about 3.
    if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 64) != 0) {
      error_ = Mix_GetError();
      return;
    }
    open_ = true;
  }
  void closeDevice() {
    if (open_) mix_->CloseAudio();  // the decoders stay loaded for the game's own audio
    open_ = false;
  }
  ~SilentMixer() {
    closeDevice();
    if (audioUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (hadHint_)
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, previous_.c_str(), SDL_HINT_OVERRIDE);
    else
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  SilentMixer(const SilentMixer&) = delete;
  SilentMixer& operator=(const SilentMixer&) = delete;
  bool open() const { return open_; }
  const mixer::Api& api() const { return *mix_; }
  const std::string& error() const { return error_; }

 private:
  std::string previous_, error_;
  const mixer::Api* mix_ = nullptr;
  bool hadHint_ = false, audioUp_ = false, open_ = false;
};

namespace {

// "" if the file decodes, else why not. Pictures need no mixer.
std::string decodeError(const std::string& path, SilentMixer* mixer, SDL_Surface** keep = nullptr) {
  if (endsWith(path, ".png")) {
    std::string error;
    SDL_Surface* s = loadPng(path, error, keep != nullptr);
    if (!s) return error;
    if (keep)
      *keep = s;  // in the format the pictures are drawn from
    else
      SDL_FreeSurface(s);
    return "";
  }
  if (!mixer || !mixer->open()) return "no mixer to check sounds with: " + (mixer ? mixer->error() : "");
  if (endsWith(path, ".wav")) {
    // SDL_mixer 2.6 leaks the stream it opens itself when the file is no
    // sound it knows, so the stream is opened and closed here.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return SDL_GetError();
    Mix_Chunk* c = mixer->api().LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!c) return Mix_GetError();
    mixer->api().FreeChunk(c);
    return "";
  }
  Mix_Music* m = mixer->api().LoadMUS(path.c_str());
  if (!m) return Mix_GetError();
  mixer->api().FreeMusic(m);
  return "";
}

}  // namespace

std::string findDataDir(const std::string& override, const DataLocation& where) {
  if (!override.empty()) return override;
  fs::path exe;
  if (char* base = SDL_GetBasePath()) {
    exe = base;
    SDL_free(base);
  }
  if (exe.empty()) return "";
  std::error_code ec;
  if (!where.buildDir.empty() && fs::equivalent(exe, where.buildDir, ec)) return where.sourceDir;
  return (exe / where.fromExecutable).lexically_normal().string();
}

DataCheck::DataCheck(std::string dataDir, std::vector<std::string> files, std::vector<std::string> keep)
    : dataDir_(std::move(dataDir)),
      files_(std::move(files)),
      why_(files_.size()),
      kept_(files_.size(), nullptr),
      keep_(files_.size(), false) {
  if (dataDir_.empty()) return;
  for (size_t i = 0; i < files_.size(); ++i) keep_[i] = std::find(keep.begin(), keep.end(), files_[i]) != keep.end();
  // Decoding every picture is most of the check: a few threads share the
  // pictures (SDL_image reads separate files independently) and one more
  // checks the sounds on the mixer, so that the caller is free at once.
  //
  // Before the threads: SDL fills its CPU feature cache lazily and not
  // atomically, so a thread reading it half-filled sees no SSE2, and the
  // audio start-up then picks no sample converters at all (every tune
  // "cannot be read"). The audio subsystem starts here too, while no
  // thread runs.
  SDL_HasSSE2();
  mixer_ = std::make_unique<SilentMixer>();
  for (size_t i = 0; i < files_.size(); ++i)
    if (endsWith(files_[i], ".png")) pictures_.push_back(i);
  unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned t = 0; t < n; ++t)
    workers_.emplace_back([this] {
      for (size_t k; (k = next_++) < pictures_.size();) check(pictures_[k], nullptr);
      SDL_TLSCleanup();
    });
  workers_.emplace_back([this] {
    mixer_->openDevice();
    for (size_t i = 0; i < files_.size(); ++i)
      if (!endsWith(files_[i], ".png")) check(i, mixer_.get());
    mixer_->closeDevice();
    SDL_TLSCleanup();  // SDL frees a thread's error text only for threads of its own
  });
}

DataCheck::~DataCheck() {
  join();
  for (SDL_Surface* s : kept_) SDL_FreeSurface(s);
}

void DataCheck::join() {
  for (std::thread& w : workers_)
    if (w.joinable()) w.join();
  mixer_.reset();
}

std::map<std::string, SDL_Surface*> DataCheck::takeKept() {
  std::map<std::string, SDL_Surface*> out;
  for (size_t i = 0; i < files_.size(); ++i)
    if (kept_[i]) out[files_[i]] = std::exchange(kept_[i], nullptr);
  return out;
}

void DataCheck::check(size_t i, SilentMixer* mixer) {
  const fs::path path = fs::path(dataDir_) / files_[i];
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    why_[i] = "is missing";
  else if (std::string e = decodeError(path.string(), mixer, keep_[i] ? &kept_[i] : nullptr); !e.empty())
    why_[i] = "cannot be read (" + e + ")";
}

std::string DataCheck::result() {
  if (dataDir_.empty()) return "cannot tell where the game's data is; pass --data-dir";
  join();
  for (size_t i = 0; i < files_.size(); ++i)
    if (!why_[i].empty())
      return files_[i] + " " + why_[i] + "; searched " + dataDir_ + " (pass --data-dir to use another)";
  return "";
}

std::string checkDataFiles(const std::string& dataDir, const std::vector<std::string>& files) {
  return DataCheck(dataDir, files).result();
}

}  // namespace plat

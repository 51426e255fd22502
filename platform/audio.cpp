/*
 * Effects and tunes live in tables indexed by the handles given out, and requests update those
 * tables and the play records whether or not a device is open. Opening the device later replays
 * that state: it sets the stored gains, loads what was registered and starts the current tune.
 * SDL_mixer is reached through the function table in mix_, which stays null until openDevice
 * fetches it, so calls through it are guarded by device_ or by a non-null chunk or tune.
 */
#include "platform/audio.h"

#include "platform/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plat {

namespace {
constexpr int kChannels = 32;
// Lies outside the effect channels 0 to 31, so stopChannel can tell the music from an effect by
// the id alone.
constexpr int kMusicChannel = 1000;  // channel id handed out for the music stream

// An absolute file ignores dir. "data" and "a.wav" give "data/a.wav", and "data/" gives the same.
std::string joinPath(const std::string& dir, const std::string& file) {
  if (dir.empty() || (!file.empty() && file[0] == '/')) return file;
  return dir.back() == '/' ? dir + file : dir + "/" + file;
}
}  // namespace

struct Audio::Effect {
  std::string name, file;
  Mix_Chunk* chunk = nullptr;
};

Audio::Audio(bool device, std::string dataDir) : wanted_(device), dataDir_(std::move(dataDir)) {}

void Audio::openDevice() {
  if (!wanted_ || device_ || subsystemUp_) return;
  // Cleared before the attempt, so a failed start is not tried again on a later call.
  wanted_ = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "warning: no audio, running silent: %s\n", SDL_GetError());
    return;
  }
  mix_ = mixer::api();
  if (!mix_) {
    std::fprintf(stderr, "warning: no audio, running silent: %s\n", mixer::error().c_str());
    subsystemUp_ = true;
    return;
  }
  mix_->Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "warning: no audio device, running silent: %s\n", Mix_GetError());
    mix_->Quit();
    // The subsystem stays up until exit: quitting it joins the driver's
    // device-watching thread, which can take a tenth of a second.
    subsystemUp_ = true;
    return;
  }
  device_ = true;
  mix_->AllocateChannels(kChannels);
  setVolumes(effectVolume_, musicVolume_);  // as set before the device opened
  // What was asked before the device opened: the effects, and the tune playing.
  for (Effect* e : effects_) loadChunk(*e);
  // An empty file name marks a released tune, which must not be loaded again.
  for (size_t i = 0; i < music_.size(); ++i)
    if (!musicFiles_[i].empty() && !music_[i]) music_[i] = openMusic(musicFiles_[i]);
  if (playingHandle_ >= 0 && music_[playingHandle_])
    mix_->PlayMusic(static_cast<Mix_Music*>(music_[playingHandle_]), playingLoops_);
}

void Audio::loadChunk(Effect& e) {
  e.chunk = mix_->LoadWAV(joinPath(dataDir_, e.file).c_str());
  if (!e.chunk) std::fprintf(stderr, "warning: could not load sound %s: %s\n", e.file.c_str(), Mix_GetError());
}

void* Audio::openMusic(const std::string& file) {
  Mix_Music* m = mix_->LoadMUS(joinPath(dataDir_, file).c_str());
  if (!m) std::fprintf(stderr, "warning: could not load music %s: %s\n", file.c_str(), Mix_GetError());
  return m;
}

// Playback halts first, then chunks and tunes are freed while the mixer is still open, and only
// then is the device closed.
Audio::~Audio() {
  if (device_) {
    mix_->HaltChannel(-1);
    mix_->HaltMusic();
  }
  for (Effect* e : effects_) {
    if (e->chunk) mix_->FreeChunk(e->chunk);
    delete e;
  }
  for (void* m : music_)
    if (m) mix_->FreeMusic(static_cast<Mix_Music*>(m));
  if (device_) {
    mix_->CloseAudio();
    mix_->Quit();
  }
  if (device_ || subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Audio::loadEffect(const std::string& name, const std::string& file) {
  // Both name and file must match: one file under two names gets two handles, so each records its
  // own name.
  for (size_t i = 0; i < effects_.size(); ++i)
    if (effects_[i]->name == name && effects_[i]->file == file) return int(i);
  auto* e = new Effect{name, file, nullptr};
  if (device_) loadChunk(*e);
  effects_.push_back(e);
  return int(effects_.size() - 1);
}

void Audio::playEffect(int handle) {
  if (handle < 0 || handle >= int(effects_.size())) return;
  Effect* e = effects_[handle];
  played_.push_back(e->name);
  // Channel -1 takes the first free one and 0 means no repeats. With all 32 busy the effect is not
  // heard, though it is already recorded.
  if (device_ && e->chunk) mix_->PlayChannel(-1, e->chunk, 0);
}

void Audio::setVolumes(double effects, double music) {
  effectVolume_ = std::clamp(effects, 0.0, 1.0);
  musicVolume_ = std::clamp(music, 0.0, 1.0);
  if (!device_) return;
  // Maps the gain to the mixer's whole-number scale, where the maximum is 128: 0.5 becomes 64.
  // Channel -1 sets all channels.
  mix_->Volume(-1, int(std::lround(effectVolume_ * MIX_MAX_VOLUME)));
  mix_->VolumeMusic(int(std::lround(musicVolume_ * MIX_MAX_VOLUME)));
}

int Audio::loadMusic(const std::string& file) {
  void* m = nullptr;
  if (device_ && !(m = openMusic(file))) return -1;
  // Without a device the entry is null, and openDevice fills it in. Both vectors grow together so
  // that one handle indexes both.
  music_.push_back(m);
  musicFiles_.push_back(file);
  return int(music_.size() - 1);
}

int Audio::playMusic(int musicHandle, int loops) {
  if (musicHandle < 0 || musicHandle >= int(musicFiles_.size())) return -1;
  if (musicFiles_[musicHandle].empty()) return -1;  // released
  if (device_) {
    mix_->PlayMusic(static_cast<Mix_Music*>(music_[musicHandle]), loops);
  }
  playingHandle_ = musicHandle;
  playingLoops_ = loops;
  musicFile_ = musicFiles_[musicHandle];
  return kMusicChannel;
}

void Audio::stopChannel(int channel) {
  if (channel == kMusicChannel) {
    if (device_) mix_->HaltMusic();
    playingHandle_ = -1;
    musicFile_.clear();
  } else if (device_ && channel >= 0 && channel < kChannels) {
    mix_->HaltChannel(channel);
  }
}

void Audio::releaseMusic(int musicHandle) {
  if (musicHandle < 0 || musicHandle >= int(music_.size())) return;
  // Stops the tune before it is freed, which also clears playingHandle_, so openDevice cannot
  // start a released tune.
  if (musicHandle == playingHandle_) stopChannel(kMusicChannel);
  if (music_[musicHandle]) mix_->FreeMusic(static_cast<Mix_Music*>(music_[musicHandle]));
  // The slot is emptied, not erased, so later handles keep their meaning.
  music_[musicHandle] = nullptr;
  musicFiles_[musicHandle].clear();
}

std::vector<std::string> Audio::takePlayed() {
  std::vector<std::string> out;
  out.swap(played_);
  return out;
}

}  // namespace plat

// Sound effects and looping music over SDL_mixer, with a recording backend.
//
// Every effect played and every music start is recorded (name, file), so the
// headless runner and tests can see what a player would hear. Without an
// audio device (or headless) nothing is opened and the game runs silent.
#pragma once
#include <string>
#include <vector>

namespace plat {

namespace mixer {
struct Api;
}

class Audio {
 public:
  // device false: recording only. The device is opened by openDevice(), not
  // here, so that the owner can show its first picture first (an open device
  // slows the window's creation, and decoding the sounds takes a while).
  // Until then effects and tunes are recorded as asked; opening loads them
  // and starts the tune that should be playing.
  explicit Audio(bool device, std::string dataDir);
  void openDevice();  // once; without a device the game runs silent
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loads an effect once; returns its handle (>= 0). name is used in records.
  int loadEffect(const std::string& name, const std::string& file);
  void playEffect(int handle);  // once, on any free channel

  // Gains of the mix, 0 to 1 (1 by default): of every effect, and of the
  // music. Several sounds at once add up, so a game leaves itself headroom.
  void setVolumes(double effects, double music);
  double effectVolume() const { return effectVolume_; }
  double musicVolume() const { return musicVolume_; }

  // Music streams: loaded from file when a track starts, released when stopped.
  int loadMusic(const std::string& file);     // handle >= 0, -1 on failure (still recorded)
  int playMusic(int musicHandle, int loops);  // loops -1 = without end; returns a channel id
  void stopChannel(int channel);
  void releaseMusic(int musicHandle);

  // Records: effects started since the last takePlayed(), and the file now playing.
  std::vector<std::string> takePlayed();
  const std::string& musicPlaying() const { return musicFile_; }
  bool hasDevice() const { return device_; }

 private:
  struct Effect;
  void loadChunk(Effect& e);
  void* openMusic(const std::string& file);  // Mix_Music*, nullptr with a warning
  const mixer::Api* mix_ = nullptr;          // SDL_mixer, once a device is asked for
  bool wanted_ = false;                      // a device was asked for
  bool device_ = false;                      // and is open
  bool subsystemUp_ = false;                 // the audio subsystem without a device, quit at exit
  std::string dataDir_;
  std::vector<Effect*> effects_;
  std::vector<void*> music_;  // Mix_Music* by handle (nullptr once released)
  std::vector<std::string> musicFiles_;
  std::string musicFile_;
  int playingHandle_ = -1;
  int playingLoops_ = -1;
  double effectVolume_ = 1, musicVolume_ = 1;
  std::vector<std::string> played_;
};

}  // namespace plat

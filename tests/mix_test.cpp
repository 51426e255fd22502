// The sound mix as SDL_mixer itself puts it out: the game's effect and
// music gains leave room for the loudest overlap it makes (music, a jump or
// a swim stroke, a throw, a hit and a dying enemy in one frame) below full
// scale. The mixer runs over SDL's disk driver as fast as it can and a
// post-mix hook reads every sample it sends out.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "config.h"
#include "core/game.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "tests/harness.h"

namespace {

// What the hook has seen since the last reset.
struct Meter {
  double peak = 0;  // of full scale
  double squares = 0;
  long samples = 0;
  long clipped = 0;  // samples at full scale
  double rmsDb() const { return samples ? 10 * std::log10(squares / samples) : -999; }
  double peakDb() const { return 20 * std::log10(std::max(peak, 1e-9)); }
};

Meter meter;

void postMix(void*, Uint8* stream, int len) {
  const auto* s = reinterpret_cast<const Sint16*>(stream);
  for (int i = 0; i < len / 2; ++i) {
    const double v = s[i] / 32768.0;
    meter.peak = std::max(meter.peak, std::fabs(v));
    meter.squares += v * v;
    ++meter.samples;
    if (s[i] == 32767 || s[i] == -32768) ++meter.clipped;
  }
}

// The mixer's output for one stretch of sound. start runs under the audio
// lock, so that what it starts begins in the same mixed buffer, as the
// sounds of one frame do.
template <class Start>
Meter measure(Start start, bool untilMusicEnds) {
  SDL_LockAudio();
  meter = {};
  start();
  SDL_UnlockAudio();
  for (int i = 0; i < 2000; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    SDL_LockAudio();
    const bool done = untilMusicEnds ? !Mix_PlayingMusic() : Mix_Playing(-1) == 0;
    SDL_UnlockAudio();
    if (done) break;
  }
  SDL_LockAudio();
  Meter m = meter;
  SDL_UnlockAudio();
  return m;
}

class Mix : public ::testing::Test {
 protected:
  void SetUp() override {
    // The disk driver into nowhere, without waiting between buffers.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    audio = std::make_unique<plat::Audio>(true, plat::findDataDir("", config::dataLocation()));
    // The gains are given before the device opens, as the game gives them.
    audio->setVolumes(core::Game::kEffectVolume, core::Game::kMusicVolume);
    audio->openDevice();
    unsetenv("SDL_AUDIODRIVER");
    if (!audio->hasDevice()) GTEST_SKIP() << "no disk audio driver";
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    ASSERT_EQ(format, AUDIO_S16SYS);
    Mix_SetPostMix(postMix, nullptr);
  }
  void TearDown() override {
    if (audio && audio->hasDevice()) Mix_SetPostMix(nullptr, nullptr);
    audio.reset();
  }
  std::unique_ptr<plat::Audio> audio;
};

TEST_F(Mix, TheLoudestOverlapOverAnyTrackStaysBelowFullScale) {
  // Each track once through, alone: its loudest sample.
  double musicPeak = 0;
  for (int t = 1; t <= 7; ++t) {
    const int m = audio->loadMusic(core::Game::kMusicFiles[t]);
    ASSERT_GE(m, 0) << core::Game::kMusicFiles[t];
    const Meter track = measure([&] { audio->playMusic(m, 1); }, true);
    audio->releaseMusic(m);
    EXPECT_GT(track.samples, 44100L * 2 * 50) << core::Game::kMusicFiles[t] << ": the whole track";
    EXPECT_EQ(track.clipped, 0) << core::Game::kMusicFiles[t];
    musicPeak = std::max(musicPeak, track.peak);
    std::printf("%-20s peak %6.1f dBFS  rms %6.1f dBFS\n", core::Game::kMusicFiles[t], track.peakDb(), track.rmsDb());
  }

  // The effects that can start in one frame, started together.
  const char* sets[][4] = {
      {"jump1", "throw1", "hit1", "die1"},
      {"swim1", "throw1", "hit1", "die1"},
  };
  for (const auto& set : sets) {
    std::vector<int> fx;
    for (const char* name : set) fx.push_back(audio->loadEffect(name, std::string("sounds/") + name + ".wav"));
    const Meter effects = measure(
        [&] {
          for (int e : fx) audio->playEffect(e);
        },
        false);
    std::printf("%s+%s+%s+%s peak %6.1f dBFS\n", set[0], set[1], set[2], set[3], effects.peakDb());
    // However the music lines up beneath them, the sum stays below full scale.
    EXPECT_LT(effects.peak + musicPeak, 1.0) << set[0] << " set: effects " << effects.peak << ", music " << musicPeak;

    // And played over a track, as heard: nothing clips.
    const int m = audio->loadMusic(core::Game::kMusicFiles[6]);
    audio->playMusic(m, -1);
    const Meter both = measure(
        [&] {
          for (int e : fx) audio->playEffect(e);
        },
        false);
    audio->releaseMusic(m);
    EXPECT_EQ(both.clipped, 0);
    EXPECT_LT(both.peak, 1.0);
  }
}

// The game gives the mix its gains at start-up.
TEST(MixGains, TheGameSetsThemAtStartUp) {
  core::Harness h;
  EXPECT_DOUBLE_EQ(h->audio.effectVolume(), core::Game::kEffectVolume);
  EXPECT_DOUBLE_EQ(h->audio.musicVolume(), core::Game::kMusicVolume);
}

}  // namespace

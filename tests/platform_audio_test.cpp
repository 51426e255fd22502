/*
 * Checks, without sound output, what the audio service records: the names of the effects played
 * and the file of the music now playing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio.h"

namespace plat {
namespace {

TEST(PlatformAudio, RecordingKeepsEffectsAndTheMusicNowPlaying) {
  Audio audio(false, "/nonexistent");  // recording only: no file is touched
  int thr = audio.loadEffect("throwSound", "sounds/throw.wav");
  EXPECT_EQ(audio.loadEffect("throwSound", "sounds/throw.wav"), thr);  // loaded once
  int die = audio.loadEffect("dieSound", "sounds/die.wav");
  for (int i = 0; i < 7; ++i) audio.playEffect(die);  // a level start's seven deaths
  audio.playEffect(thr);
  // An index of -1 records nothing, so the count below is 7 + 1 = 8.
  audio.playEffect(-1);
  std::vector<std::string> played = audio.takePlayed();
  ASSERT_EQ(played.size(), 8u);
  EXPECT_EQ(played.back(), "throwSound");
  // Taking the list empties it.
  EXPECT_TRUE(audio.takePlayed().empty());

  EXPECT_EQ(audio.musicPlaying(), "");
  int m = audio.loadMusic("music/level1.mp3");
  ASSERT_GE(m, 0);
  int ch = audio.playMusic(m, -1);
  EXPECT_EQ(audio.musicPlaying(), "music/level1.mp3");
  audio.stopChannel(ch);
  EXPECT_EQ(audio.musicPlaying(), "");
  audio.playMusic(m, -1);
  audio.releaseMusic(m);  // releasing what plays stops it
  EXPECT_EQ(audio.musicPlaying(), "");
  // A released track gets no channel, which shows as a negative result.
  EXPECT_LT(audio.playMusic(m, -1), 0);
}

}  // namespace
}  // namespace plat

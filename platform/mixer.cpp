/*
 * Fills a table of SDL_mixer's functions once and hands it out only if every name was found. api()
 * and error() share one static object, so either may trigger the load, and a failed load is not
 * tried again.
 */
#include "platform/mixer.h"

#include "platform/library.h"

namespace plat::mixer {

namespace {

struct Loaded {
  Api api{};
  // Opened during member initialisation, before the constructor's body asks it for names.
  Library lib{"SDL2_mixer"};

  Loaded() {
    lib.get(api.Init, "Mix_Init");
    lib.get(api.Quit, "Mix_Quit");
    lib.get(api.OpenAudio, "Mix_OpenAudio");
    lib.get(api.CloseAudio, "Mix_CloseAudio");
    lib.get(api.AllocateChannels, "Mix_AllocateChannels");
    lib.get(api.LoadWAV, "Mix_LoadWAV");
    lib.get(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    lib.get(api.FreeChunk, "Mix_FreeChunk");
    lib.get(api.LoadMUS, "Mix_LoadMUS");
    lib.get(api.FreeMusic, "Mix_FreeMusic");
    lib.get(api.PlayChannel, "Mix_PlayChannel");
    lib.get(api.HaltChannel, "Mix_HaltChannel");
    lib.get(api.PlayMusic, "Mix_PlayMusic");
    lib.get(api.HaltMusic, "Mix_HaltMusic");
    lib.get(api.Volume, "Mix_Volume");
    lib.get(api.VolumeMusic, "Mix_VolumeMusic");
  }
};

const Loaded& loaded() {
  static const Loaded l;  // C++ makes the first call's load thread-safe
  return l;
}

}  // namespace

const Api* api() { return loaded().lib.ok() ? &loaded().api : nullptr; }
const std::string& error() { return loaded().lib.error(); }

}  // namespace plat::mixer

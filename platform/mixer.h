// SDL_mixer, opened the first time a sound is needed rather than when the
// program is loaded: with the decoders' libraries it pulls in, it is the
// largest share of the program's loading, and the first use (the start-up
// check's sound thread) runs beside other work.
//
// SDL_mixer.h is included for its types and constants only; every call goes
// through the table. Used only by the platform's audio and start-up check.
#pragma once
#include <SDL_mixer.h>

#include <string>

namespace plat::mixer {

struct Api {
  decltype(&Mix_Init) Init;
  decltype(&Mix_Quit) Quit;
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_LoadMUS) LoadMUS;
  decltype(&Mix_FreeMusic) FreeMusic;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_PlayMusic) PlayMusic;
  decltype(&Mix_HaltMusic) HaltMusic;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_VolumeMusic) VolumeMusic;
};

// The library's functions, loaded on the first call (from any thread; later
// calls return the same table). nullptr if the library or one of its
// functions is missing; error() then says which.
const Api* api();
const std::string& error();

}  // namespace plat::mixer

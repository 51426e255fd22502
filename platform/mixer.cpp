#include "platform/mixer.h"

#include <SDL.h>

#include <type_traits>

namespace plat::mixer {

namespace {

#if defined(_WIN32)
constexpr const char* kLibrary = "SDL2_mixer.dll";
#elif defined(__APPLE__)
constexpr const char* kLibrary = "libSDL2_mixer-2.0.0.dylib";
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
#endif

struct Loaded {
  Api api{};
  bool ok = false;
  std::string error;

  Loaded() {
    // Kept open for the rest of the run: its decoders and device may be in use until exit.
    void* lib = SDL_LoadObject(kLibrary);
    if (!lib) {
      error = SDL_GetError();
      return;
    }
    ok = true;
    auto get = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(SDL_LoadFunction(lib, name));
      if (!fn && ok) {
        ok = false;
        error = std::string(kLibrary) + " has no " + name;
      }
    };
    get(api.Init, "Mix_Init");
    get(api.Quit, "Mix_Quit");
    get(api.OpenAudio, "Mix_OpenAudio");
    get(api.CloseAudio, "Mix_CloseAudio");
    get(api.AllocateChannels, "Mix_AllocateChannels");
    get(api.LoadWAV, "Mix_LoadWAV");
    get(api.LoadWAV_RW, "Mix_LoadWAV_RW");
    get(api.FreeChunk, "Mix_FreeChunk");
    get(api.LoadMUS, "Mix_LoadMUS");
    get(api.FreeMusic, "Mix_FreeMusic");
    get(api.PlayChannel, "Mix_PlayChannel");
    get(api.HaltChannel, "Mix_HaltChannel");
    get(api.PlayMusic, "Mix_PlayMusic");
    get(api.HaltMusic, "Mix_HaltMusic");
    get(api.Volume, "Mix_Volume");
    get(api.VolumeMusic, "Mix_VolumeMusic");
  }
};

const Loaded& loaded() {
  static const Loaded l;  // C++ makes the first call's load thread-safe
  return l;
}

}  // namespace

const Api* api() { return loaded().ok ? &loaded().api : nullptr; }
const std::string& error() { return loaded().error; }

}  // namespace plat::mixer

// The sound output shared by DosBeep and speech: ALSA loaded the first time
// something is played, not with the program (a run may never make a sound,
// and loading it at start-up cost every run its pages and relocations
// before the first window).
#include "platform/posix/sound_output.h"

#include <dlfcn.h>

namespace {

// ALSA prints its errors on stderr, for example when there is no device;
// a missing device is an expected case here.
void snd_quiet_error(const char*, int, const char*, int, const char*, ...) {}

template <typename Function>
bool snd_find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

}  // namespace

const Alsa* snd_library() {
  static const Alsa* loaded = []() -> const Alsa* {
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return nullptr;
    static Alsa alsa;
    bool found = snd_find(library, "snd_lib_error_set_handler", alsa.set_error_handler) &&
                 snd_find(library, "snd_pcm_open", alsa.open) &&
                 snd_find(library, "snd_pcm_nonblock", alsa.nonblock) &&
                 snd_find(library, "snd_pcm_set_params", alsa.set_params) &&
                 snd_find(library, "snd_pcm_writei", alsa.writei) &&
                 snd_find(library, "snd_pcm_recover", alsa.recover) &&
                 snd_find(library, "snd_pcm_drain", alsa.drain) &&
                 snd_find(library, "snd_pcm_drop", alsa.drop) &&
                 snd_find(library, "snd_pcm_delay", alsa.delay) &&
                 snd_find(library, "snd_pcm_close", alsa.close);
    if (!found) return nullptr;
    alsa.set_error_handler(snd_quiet_error);
    return &alsa;
  }();
  return loaded;
}

snd_pcm_t* snd_open_output(const Alsa& alsa, unsigned rate, unsigned latencyUs) {
  snd_pcm_t* pcm = nullptr;
  if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return nullptr;
  alsa.nonblock(pcm, 0);
  if (alsa.set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1, latencyUs) != 0) {
    alsa.close(pcm);
    return nullptr;
  }
  return pcm;
}

std::mutex& snd_output_lock() {
  static std::mutex lock;
  return lock;
}

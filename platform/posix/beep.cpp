// Control Program: DosBeep, a sine tone played through ALSA. The call
// returns once the tone has been played; with no sound device it waits out
// the duration instead. In test mode the beep is recorded, not played.
// A termination signal ends the process during the tone, within a chunk.
//
// ALSA is loaded the first time a tone plays, not with the program: a run
// may never beep, and loading it at start-up cost every run its pages and
// relocations before the first window.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/posix/control_program_internal.h"
#include "platform/api/dos_api.h"
#include "platform/testing/testing.h"

namespace {

constexpr unsigned SAMPLE_RATE = 44100;      // samples a second, mono
constexpr double AMPLITUDE = 0.3 * 32767;    // a third of full scale
constexpr unsigned RAMP_SAMPLES = 220;       // 5 ms fade in and out: no clicks
constexpr unsigned DEVICE_LATENCY_US = 50000;
constexpr std::size_t CHUNK_SAMPLES = SAMPLE_RATE / 50;  // 20 ms: a signal waits no longer

// ALSA prints its errors on stderr, for example when there is no device;
// a missing device is an expected case here.
void snd_quiet_error(const char*, int, const char*, int, const char*, ...) {}

// The ALSA calls we make, found in the library once it is loaded.
struct Alsa {
  decltype(&snd_lib_error_set_handler) set_error_handler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_nonblock) nonblock = nullptr;
  decltype(&snd_pcm_set_params) set_params = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drain) drain = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
};

template <typename Function>
bool snd_find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library, loaded and quieted the first time; null when it cannot be
// loaded, which counts as no sound device.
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
                 snd_find(library, "snd_pcm_close", alsa.close);
    if (!found) return nullptr;
    alsa.set_error_handler(snd_quiet_error);
    return &alsa;
  }();
  return loaded;
}

std::vector<short> snd_sine(ULONG frequency, ULONG duration) {
  const std::size_t count = std::size_t(duration) * SAMPLE_RATE / 1000;
  std::vector<short> samples(count);
  const double step = 2 * std::numbers::pi * frequency / SAMPLE_RATE;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t edge = std::min(i, count - 1 - i);
    const double ramp = edge < RAMP_SAMPLES ? double(edge) / RAMP_SAMPLES : 1.0;
    samples[i] = short(std::lround(AMPLITUDE * ramp * std::sin(step * double(i))));
  }
  return samples;
}

// Writes every sample, recovering from underruns, a chunk at a time with a
// look for a termination signal between chunks. False when the device gave
// up.
bool snd_write_all(const Alsa& alsa, snd_pcm_t* pcm, const std::vector<short>& samples) {
  std::size_t written = 0;
  while (written < samples.size()) {
    cp_wait(-1, 0, 0);
    const std::size_t chunk = std::min(CHUNK_SAMPLES, samples.size() - written);
    snd_pcm_sframes_t put = alsa.writei(pcm, samples.data() + written, chunk);
    if (put < 0) put = alsa.recover(pcm, int(put), 1);
    if (put < 0) return false;
    written += std::size_t(put);
  }
  return true;
}

// Plays the tone and waits until it has been heard. False when there is no
// usable sound device.
bool snd_play(ULONG frequency, ULONG duration) {
  const Alsa* alsa = snd_library();
  if (alsa == nullptr) return false;
  snd_pcm_t* pcm = nullptr;
  // Opened without blocking, so a device held by another program counts as
  // no device instead of stopping the program until it is free; writing
  // then blocks as usual, so the tone plays out before we return.
  if (alsa->open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) return false;
  alsa->nonblock(pcm, 0);
  bool played = alsa->set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SAMPLE_RATE, 1,
                                 DEVICE_LATENCY_US) == 0 &&
                snd_write_all(*alsa, pcm, snd_sine(frequency, duration));
  if (played) alsa->drain(pcm);
  alsa->close(pcm);
  return played;
}

}  // namespace

APIRET DosBeep(ULONG frequency, ULONG duration) {
  if (pmtest::recording()) {
    pmtest::RecordedEffect beep;
    beep.kind = pmtest::Effect::Beep;
    beep.frequency = frequency;
    beep.duration = duration;
    pmtest::record(beep);
    return NO_ERROR;
  }
  if (duration == 0) return NO_ERROR;
  if (!snd_play(frequency, duration)) cp_wait(-1, 0, int(std::min<ULONG>(duration, INT32_MAX)));
  return NO_ERROR;
}

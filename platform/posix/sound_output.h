// The sound output that tones and speech share: ALSA, loaded at first use,
// and one lock so that a tone and a voice never play over each other.
#pragma once
#include <alsa/asoundlib.h>

#include <mutex>

// The ALSA calls we make, found in the library once it is loaded.
struct Alsa {
  decltype(&snd_lib_error_set_handler) set_error_handler = nullptr;
  decltype(&snd_pcm_open) open = nullptr;
  decltype(&snd_pcm_nonblock) nonblock = nullptr;
  decltype(&snd_pcm_set_params) set_params = nullptr;
  decltype(&snd_pcm_writei) writei = nullptr;
  decltype(&snd_pcm_recover) recover = nullptr;
  decltype(&snd_pcm_drain) drain = nullptr;
  decltype(&snd_pcm_drop) drop = nullptr;
  decltype(&snd_pcm_delay) delay = nullptr;
  decltype(&snd_pcm_close) close = nullptr;
};

// The library, loaded and quieted the first time; null when it cannot be
// loaded, which counts as no sound device. Safe from any thread.
const Alsa* snd_library();
// Opens the default device for 16-bit mono at rate, with latencyUs of
// sound buffered; null when there is no usable device. Opened without
// blocking, so a device held by another program counts as no device
// instead of stopping the caller until it is free; writing then blocks as
// usual.
snd_pcm_t* snd_open_output(const Alsa& alsa, unsigned rate, unsigned latencyUs);
// Held while a tone or a voice plays: whoever comes second waits.
std::mutex& snd_output_lock();

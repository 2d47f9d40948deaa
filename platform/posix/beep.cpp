// Control Program: DosBeep, a sine tone played through ALSA. The call
// returns once the tone has been played; with no sound device it waits out
// the duration instead. In test mode the beep is recorded, not played.
// A termination signal ends the process during the tone, within a chunk.
//
// ALSA is loaded the first time a tone plays (sound_output.cpp); a voice
// still to be said waits until the tone has played.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/posix/control_program_internal.h"
#include "platform/posix/sound_output.h"
#include "platform/api/dos_api.h"
#include "platform/api/speech.h"
#include "platform/testing/testing.h"

namespace {

constexpr unsigned SAMPLE_RATE = 44100;      // samples a second, mono
constexpr double AMPLITUDE = 0.3 * 32767;    // a third of full scale
constexpr unsigned RAMP_SAMPLES = 220;       // 5 ms fade in and out: no clicks
constexpr unsigned DEVICE_LATENCY_US = 50000;
constexpr std::size_t CHUNK_SAMPLES = SAMPLE_RATE / 50;  // 20 ms: a signal waits no longer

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
  std::scoped_lock playing(snd_output_lock());
  snd_pcm_t* pcm = snd_open_output(*alsa, SAMPLE_RATE, DEVICE_LATENCY_US);
  if (pcm == nullptr) return false;
  bool played = snd_write_all(*alsa, pcm, snd_sine(frequency, duration));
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
  SpkStop();  // nothing is said over a tone
  if (!snd_play(frequency, duration)) cp_wait(-1, 0, int(std::min<ULONG>(duration, INT32_MAX)));
  return NO_ERROR;
}

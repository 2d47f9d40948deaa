// Speech: SpkSpeak, SpkStop and the voice and speed they use. A text is
// made into samples (speech_engine.cpp) and played through the sound
// output the beep uses, on a helper thread, block by block as it is made,
// so that the first sound comes as soon as the first block is ready. A
// stop is looked for every 20 ms, and what the device still holds is
// dropped. SpkStop only asks: the stopped thread lets go of the device on
// its own, so the space bar never waits for a write to the device; the
// next text or tone waits for it instead. In test mode what is said is
// recorded, not played.
#include "platform/api/speech.h"

#include <atomic>
#include <memory>
#include <vector>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/posix/sound_output.h"
#include "platform/posix/speech_engine.h"
#include "platform/posix/speech_internal.h"
#include "platform/qt/text/codepage_utf8.h"
#include "platform/testing/testing.h"

namespace {

constexpr int WORDS_A_MINUTE[] = {175, 120};  // by SPK_SPEED_*: normal, slow
constexpr unsigned DEVICE_LATENCY_US = 50000;
constexpr std::size_t CHUNK_MS = 20;           // written at a time: a stop waits no longer
constexpr auto PLAYED_OUT_CHECK = std::chrono::milliseconds(5);

// A text's thread once it has been stopped, until it has let go of the
// device.
struct Stopped {
  std::jthread thread;
  std::shared_ptr<std::atomic<bool>> done;
};

struct Speaker {
  std::string voiceId;             // empty: the first voice offered
  ULONG speed = SPK_SPEED_NORMAL;
  std::atomic<bool> speaking = false;  // the newest text is being made or played
  std::atomic<unsigned> newest = 0;    // the newest text's number
  std::atomic<int> threads = 0;        // texts' threads still running, stopped ones too
  bool recordedSpeaking = false;   // test mode: a text recorded and not stopped yet
  std::shared_ptr<std::atomic<bool>> workerDone;
  // Declared last: stopped and joined first, at the end of the process.
  std::vector<Stopped> stopped;
  std::jthread worker;
};

Speaker& spk_speaker() {
  static Speaker speaker;
  return speaker;
}

// One text on its way to the device.
struct Playback {
  std::stop_token stop;
  const Alsa* alsa = nullptr;
  unsigned rate = 0;
  snd_pcm_t* pcm = nullptr;
  std::unique_lock<std::mutex> device;  // held from the first sound on
  int blocks = 0;                       // played so far
  int holdAfter = 0;                    // test mode: blocks before waiting for a stop

  // Opens the device at the first block, after any tone still playing.
  bool open() {
    if (pcm != nullptr) return true;
    if (alsa == nullptr) return false;
    device = std::unique_lock(snd_output_lock());
    if (stop.stop_requested()) return false;  // stopped while a tone played
    pcm = snd_open_output(*alsa, rate, DEVICE_LATENCY_US);
    return pcm != nullptr;
  }

  bool write(const short* samples, std::size_t count) {
    if (stop.stop_requested()) return false;
    if (!open()) return false;
    const std::size_t chunk = rate * CHUNK_MS / 1000;
    for (std::size_t written = 0; written < count;) {
      if (stop.stop_requested()) return false;
      snd_pcm_sframes_t put = alsa->writei(pcm, samples + written, std::min(chunk, count - written));
      if (put < 0) put = alsa->recover(pcm, int(put), 1);
      if (put < 0) return false;
      written += std::size_t(put);
    }
    if (++blocks == holdAfter) hold_until_stopped();
    return true;
  }

  void hold_until_stopped() {
    std::mutex mutex;
    std::condition_variable_any stopped;
    std::unique_lock waiting(mutex);
    stopped.wait(waiting, stop, [] { return false; });
  }

  // Lets the device play what it holds, looking for a stop meanwhile: a
  // stop drops the rest, else the last of it is drained out.
  void finish() {
    if (pcm == nullptr) return;
    snd_pcm_sframes_t left = 0;
    while (!stop.stop_requested() && alsa->delay(pcm, &left) == 0 && left > 0)
      std::this_thread::sleep_for(PLAYED_OUT_CHECK);
    if (stop.stop_requested())
      alsa->drop(pcm);
    else
      alsa->drain(pcm);
    alsa->close(pcm);
    pcm = nullptr;
  }
};

void spk_play(std::stop_token stop, std::string utf8, std::string voiceId, int wordsPerMinute, int holdAfter,
              unsigned number, std::shared_ptr<std::atomic<bool>> done) {
  Speaker& speaker = spk_speaker();
  Playback playback;
  playback.stop = stop;
  playback.alsa = snd_library();
  playback.rate = spk_engine_sample_rate();
  playback.holdAfter = holdAfter;
  if (voiceId.empty() && !spk_engine_voices().empty()) voiceId = spk_engine_voices().front().id;
  spk_engine_say(utf8, voiceId, wordsPerMinute,
                 [&](const short* samples, std::size_t count) { return playback.write(samples, count); });
  playback.finish();
  playback.device = {};  // the device is free for the next text or tone
  if (speaker.newest == number) speaker.speaking = false;
  *done = true;
  --speaker.threads;
}

void spk_copy(PSZ target, ULONG size, const std::string& text) {
  if (target == nullptr || size == 0) return;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(target, text.data(), n);
  target[n] = '\0';
}

// Why no voice can be played now; empty when one can.
std::string spk_problem() {
  if (std::string problem = spk_engine_problem(); !problem.empty()) return problem;
  if (pmtest::recording()) return {};  // sound is recorded, not played
  const Alsa* alsa = snd_library();
  if (alsa == nullptr) return "The sound library (libasound2) is not installed.";
  if (spk_speaker().threads > 0) return {};  // it is playing now, or letting go of it
  snd_pcm_t* pcm = snd_open_output(*alsa, spk_engine_sample_rate(), DEVICE_LATENCY_US);
  if (pcm == nullptr) return "No sound device can be opened.";
  alsa->close(pcm);
  return {};
}

}  // namespace

BOOL SpkQueryStatus(PSZ reason, ULONG cbReason) {
  const std::string problem = spk_problem();
  spk_copy(reason, cbReason, problem);
  return problem.empty() ? TRUE : FALSE;
}

APIRET SpkQueryVoices(PSPKVOICE voices, ULONG max, PULONG count) {
  if (count == nullptr || (voices == nullptr && max > 0)) return ERROR_INVALID_PARAMETER;
  const auto& offered = spk_engine_voices();
  *count = ULONG(offered.size());
  if (offered.empty()) return SPKERR_UNAVAILABLE;
  for (ULONG i = 0; i < max && i < offered.size(); ++i) {
    spk_copy(voices[i].szId, SPK_MAXNAME, offered[i].id);
    spk_copy(voices[i].szName, SPK_MAXNAME, offered[i].name);
    spk_copy(voices[i].szLanguage, SPK_MAXNAME, offered[i].language);
  }
  return NO_ERROR;
}

APIRET SpkSetVoice(PCSZ voiceId) {
  if (voiceId == nullptr) return ERROR_INVALID_PARAMETER;
  const auto& offered = spk_engine_voices();
  if (offered.empty()) return SPKERR_UNAVAILABLE;
  for (const SpeechVoice& voice : offered)
    if (voice.id == voiceId) {
      spk_speaker().voiceId = voice.id;
      return NO_ERROR;
    }
  return SPKERR_VOICE_NOT_FOUND;
}

APIRET SpkSetSpeed(ULONG speed) {
  if (speed != SPK_SPEED_NORMAL && speed != SPK_SPEED_SLOW) return ERROR_INVALID_PARAMETER;
  spk_speaker().speed = speed;
  return NO_ERROR;
}

APIRET SpkSpeak(PCSZ text) {
  if (text == nullptr) return ERROR_INVALID_PARAMETER;
  SpkStop();
  Speaker& speaker = spk_speaker();
  if (pmtest::recording()) {
    pmtest::RecordedEffect said;
    said.kind = pmtest::Effect::Speech;
    said.text = text;
    pmtest::record(said);
    speaker.recordedSpeaking = true;
    return NO_ERROR;
  }
  speaker.speaking = true;
  ++speaker.threads;
  speaker.workerDone = std::make_shared<std::atomic<bool>>(false);
  speaker.worker = std::jthread(spk_play, cp437_to_utf8(text), speaker.voiceId, WORDS_A_MINUTE[speaker.speed],
                                pmtest::speech_hold(), ++speaker.newest, speaker.workerDone);
  return NO_ERROR;
}

APIRET SpkStop() {
  Speaker& speaker = spk_speaker();
  if (speaker.recordedSpeaking && pmtest::recording()) {
    pmtest::RecordedEffect stopped;
    stopped.kind = pmtest::Effect::SpeechStop;
    pmtest::record(stopped);
  }
  speaker.recordedSpeaking = false;
  std::erase_if(speaker.stopped, [](const Stopped& old) { return old.done->load(); });  // joined at once
  if (speaker.worker.joinable()) {
    speaker.worker.request_stop();
    speaker.stopped.push_back({std::move(speaker.worker), std::move(speaker.workerDone)});
  }
  speaker.speaking = false;
  return NO_ERROR;
}

void spk_wait_until_quiet() {
  Speaker& speaker = spk_speaker();
  SpkStop();
  speaker.stopped.clear();  // each joined
}

BOOL SpkIsSpeaking() { return spk_speaker().speaking ? TRUE : FALSE; }

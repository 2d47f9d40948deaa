// The speech engine: espeak-ng's library, loaded with dlopen the first time
// a voice is needed (only its header is used at build time), set up to
// hand its samples back to us instead of playing them, so that they go out
// through the same sound output as the beep.
#include "platform/posix/speech_engine.h"

#include <dlfcn.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <mutex>

#include "platform/testing/testing.h"

namespace {

constexpr const char* SPEECH_LIBRARY = "libespeak-ng.so.1";
constexpr int BLOCK_MS = 20;  // samples handed over 20 ms at a time: a stop waits no longer
// The languages offered, in this order.
constexpr const char* LANGUAGES[] = {"en", "fr"};

// The calls we make, found in the library once it is loaded.
struct Espeak {
  decltype(&espeak_Initialize) initialize = nullptr;
  decltype(&espeak_SetSynthCallback) set_synth_callback = nullptr;
  decltype(&espeak_ListVoices) list_voices = nullptr;
  decltype(&espeak_SetVoiceByName) set_voice_by_name = nullptr;
  decltype(&espeak_SetParameter) set_parameter = nullptr;
  decltype(&espeak_Synth) synth = nullptr;
};

template <typename Function>
bool spk_find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The library is loaded and set up once a process; a test may name another
// library, which is then looked for as the program would look for it.
// The setup and the voices are guarded apart from the text being made, so
// that asking for the voices never waits for a text to be played out; the
// library is set up once, before any text, and only texts call it later.
struct Engine {
  std::mutex lock;               // the setup and the fields below
  std::mutex saying;             // one text at a time: the library is not reentrant
  std::string triedLibrary;      // the library last looked for
  std::string problem;           // why it is not ready; empty when it is
  bool initialized = false;      // the real library set up (once a process)
  Espeak calls;
  unsigned sampleRate = 0;
  std::vector<SpeechVoice> voices;
  const SpeechSink* sink = nullptr;  // where the text being made goes; guarded by saying
};

// Never destroyed: a text still being made when the process ends keeps
// its engine until its thread has been stopped.
Engine& spk_engine() {
  static Engine* engine = new Engine;
  return *engine;
}

// The first language of a voice: its list is a priority byte, a name and a
// NUL for each, ended by an empty name.
std::string spk_first_language(const char* languages) {
  if (languages == nullptr || languages[0] == '\0') return {};
  return languages + 1;
}

bool spk_speaks(const std::string& language, const char* code) {
  const std::size_t n = std::char_traits<char>::length(code);
  return language.compare(0, n, code) == 0 && (language.size() == n || language[n] == '-');
}

std::vector<SpeechVoice> spk_list_voices(const Espeak& calls) {
  std::vector<SpeechVoice> offered;
  const espeak_VOICE** all = calls.list_voices(nullptr);
  for (const char* code : LANGUAGES) {
    std::vector<SpeechVoice> ofLanguage;
    for (const espeak_VOICE** v = all; v != nullptr && *v != nullptr; ++v) {
      std::string language = spk_first_language((*v)->languages);
      if (spk_speaks(language, code) && (*v)->identifier != nullptr && (*v)->name != nullptr)
        ofLanguage.push_back({(*v)->identifier, (*v)->name, language});
    }
    std::ranges::sort(ofLanguage, {}, &SpeechVoice::name);
    offered.insert(offered.end(), ofLanguage.begin(), ofLanguage.end());
  }
  return offered;
}

int spk_synth_callback(short* samples, int count, espeak_EVENT*) {
  const SpeechSink* sink = spk_engine().sink;
  if (samples == nullptr || count <= 0 || sink == nullptr) return 0;
  return (*sink)(samples, std::size_t(count)) ? 0 : 1;
}

std::string spk_load(Engine& engine) {
  void* library = dlopen(engine.triedLibrary.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return "The speech library (libespeak-ng1) is not installed.";
  if (engine.initialized) return {};
  Espeak calls;
  bool found = spk_find(library, "espeak_Initialize", calls.initialize) &&
               spk_find(library, "espeak_SetSynthCallback", calls.set_synth_callback) &&
               spk_find(library, "espeak_ListVoices", calls.list_voices) &&
               spk_find(library, "espeak_SetVoiceByName", calls.set_voice_by_name) &&
               spk_find(library, "espeak_SetParameter", calls.set_parameter) &&
               spk_find(library, "espeak_Synth", calls.synth);
  if (!found) return "The speech library (libespeak-ng1) cannot be used: it lacks a call.";
  // Without DONT_EXIT the library ends the process when its data is missing.
  const int rate = calls.initialize(AUDIO_OUTPUT_SYNCHRONOUS, BLOCK_MS, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) return "The voices of the speech library (espeak-ng-data) are not installed.";
  calls.set_synth_callback(spk_synth_callback);
  engine.calls = calls;
  engine.sampleRate = unsigned(rate);
  engine.voices = spk_list_voices(calls);
  engine.initialized = true;
  return {};
}

// Looks for the library named now, once a name; the caller holds the lock.
void spk_ready(Engine& engine) {
  const char* named = pmtest::speech_library();
  const std::string wanted = named != nullptr ? named : SPEECH_LIBRARY;
  if (wanted == engine.triedLibrary) return;
  engine.triedLibrary = wanted;
  engine.problem = spk_load(engine);
  if (engine.problem.empty() && engine.voices.empty())
    engine.problem = "No English or French voice of the speech library is installed.";
}

}  // namespace

std::string spk_engine_problem() {
  Engine& engine = spk_engine();
  std::scoped_lock locked(engine.lock);
  spk_ready(engine);
  return engine.problem;
}

const std::vector<SpeechVoice>& spk_engine_voices() {
  static const std::vector<SpeechVoice> none;
  Engine& engine = spk_engine();
  std::scoped_lock locked(engine.lock);
  spk_ready(engine);
  return engine.problem.empty() ? engine.voices : none;
}

unsigned spk_engine_sample_rate() {
  Engine& engine = spk_engine();
  std::scoped_lock locked(engine.lock);
  spk_ready(engine);
  return engine.sampleRate;
}

bool spk_engine_say(const std::string& utf8, const std::string& voiceId, int wordsPerMinute, const SpeechSink& sink) {
  Engine& engine = spk_engine();
  std::scoped_lock saying(engine.saying);
  Espeak calls;
  {
    std::scoped_lock locked(engine.lock);
    spk_ready(engine);
    if (!engine.problem.empty()) return false;
    calls = engine.calls;
  }
  if (calls.set_voice_by_name(voiceId.c_str()) != EE_OK) return false;
  calls.set_parameter(espeakRATE, std::clamp(wordsPerMinute, espeakRATE_MINIMUM, espeakRATE_MAXIMUM), 0);
  engine.sink = &sink;
  // Synchronous: the blocks reach the callback, on this thread, before it returns.
  const espeak_ERROR made =
      calls.synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  engine.sink = nullptr;
  return made == EE_OK;
}

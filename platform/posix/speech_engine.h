// The speech library (espeak-ng), loaded at first use: its voices and a
// text made into samples, handed over block by block as they are made.
// One text at a time, from any thread.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct SpeechVoice {
  std::string id;        // the voice file, e.g. "gmw/en"
  std::string name;      // e.g. "English (Great Britain)"
  std::string language;  // its first language, e.g. "en-gb"
};

// Loads the library and its voices the first time; empty when it is ready,
// else a short sentence saying what is missing.
std::string spk_engine_problem();
// The English voices installed, then the French ones; empty when the
// library is not ready.
const std::vector<SpeechVoice>& spk_engine_voices();
// Samples a second of what spk_engine_say hands over, 16-bit mono.
unsigned spk_engine_sample_rate();
// Receives each block of samples as it is made; false stops the text.
using SpeechSink = std::function<bool(const short* samples, std::size_t count)>;
// Makes a UTF-8 text into samples in a voice (an id of spk_engine_voices)
// and speed (words a minute), handing them to sink. False when the library
// is not ready or the voice cannot be loaded.
bool spk_engine_say(const std::string& utf8, const std::string& voiceId, int wordsPerMinute, const SpeechSink& sink);

// Speech: the voices on this machine, a text made into samples, the sound
// played through ALSA's default device (a file here) after a tone, a stop
// in the middle of a text, and a machine without the speech library.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/dos_api.h"
#include "platform/api/speech.h"
#include "platform/posix/speech_engine.h"
#include "platform/posix/speech_internal.h"
#include "platform/testing/testing.h"

namespace {

namespace fs = std::filesystem;

std::vector<SPKVOICE> installed_voices() {
  ULONG count = 0;
  SpkQueryVoices(nullptr, 0, &count);
  std::vector<SPKVOICE> voices(count);
  EXPECT_EQ(SpkQueryVoices(voices.data(), count, &count), NO_ERROR);
  return voices;
}

bool speaks(const SPKVOICE& voice, const std::string& code) {
  const std::string language = voice.szLanguage;
  return language.compare(0, code.size(), code) == 0 && (language.size() == code.size() || language[code.size()] == '-');
}

// The samples of a text as the engine makes them.
std::vector<short> samples_of(const std::string& utf8, int wordsPerMinute = 175, const std::string& voice = "gmw/en") {
  std::vector<short> all;
  EXPECT_TRUE(spk_engine_say(utf8, voice, wordsPerMinute, [&](const short* s, std::size_t n) {
    all.insert(all.end(), s, s + n);
    return true;
  }));
  return all;
}

double seconds(const std::vector<short>& samples) { return double(samples.size()) / spk_engine_sample_rate(); }

double loudness(const std::vector<short>& samples) {
  double sum = 0;
  for (short s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// ALSA's default device as files in a folder of the test's own: the first
// opening plays into played.raw, each later one into the next of
// played.raw.0001, .0002 ..., so the files show the order.
struct FileSoundDevice {
  fs::path folder;
  fs::path played;
  FileSoundDevice() {
    char pattern[] = "/tmp/tavrolt-speech-XXXXXX";
    folder = mkdtemp(pattern);
    played = folder / "played.raw";
    std::ofstream(folder / "asound.conf") << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \""
                                          << played.string() << "\"\n  format raw\n  truncate false\n}\n";
    setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  }
  ~FileSoundDevice() {
    spk_wait_until_quiet();
    unsetenv("ALSA_CONFIG_PATH");
    fs::remove_all(folder);
  }
  std::vector<short> samples(int opening = 0) const {
    fs::path file = played;
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, ".%04d", opening);
    if (opening > 0) file += suffix;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<short> out(bytes.size() / sizeof(short));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(short));
    return out;
  }
};

// Waits for the helper thread to finish what it was given: a wait for a
// state, not a measured time.
void wait_until_said() {
  while (SpkIsSpeaking()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace

// ---- The voices ---------------------------------------------------------------

// espeak-ng's data holds many languages; those offered are the English ones
// first, then the French ones, each a voice that can be chosen.
TEST(Speech, TheVoicesOfferedAreTheEnglishThenTheFrenchOnesInstalled) {
  ASSERT_TRUE(fs::exists("/usr/lib/x86_64-linux-gnu/espeak-ng-data/lang/gmw/en") ||
              fs::exists("/usr/share/espeak-ng-data/lang/gmw/en"))
      << "espeak-ng-data is installed by the setup";
  const std::vector<SPKVOICE> voices = installed_voices();
  ASSERT_GE(voices.size(), 2u);
  std::size_t english = 0;
  while (english < voices.size() && speaks(voices[english], "en")) ++english;
  EXPECT_GE(english, 1u) << "English first";
  for (std::size_t i = english; i < voices.size(); ++i) EXPECT_TRUE(speaks(voices[i], "fr")) << voices[i].szLanguage;
  EXPECT_LT(english, voices.size()) << "French where present, and it is here";
  std::vector<std::string> ids;
  for (const SPKVOICE& voice : voices) {
    ids.push_back(voice.szId);
    EXPECT_STRNE(voice.szName, "") << voice.szId;
    EXPECT_EQ(SpkSetVoice(voice.szId), NO_ERROR) << voice.szId;
  }
  EXPECT_NE(std::find(ids.begin(), ids.end(), "gmw/en"), ids.end()) << "British English";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "gmw/en-US"), ids.end()) << "American English";
  EXPECT_EQ(SpkSetVoice("roa/it"), SPKERR_VOICE_NOT_FOUND) << "installed, but not offered";
  EXPECT_EQ(SpkSetVoice("gmw/en"), NO_ERROR);
}

// ---- A text made into samples ----------------------------------------------------

// A word lasts about as long as a person takes to say it, and a phrase is
// said whole: every word of it, so much longer than its first word.
TEST(Speech, ATextBecomesSoundOfAPlausibleLength) {
  ASSERT_EQ(spk_engine_problem(), "");
  ASSERT_GE(spk_engine_sample_rate(), 8000u);
  struct Case {
    const char* text;
    double shortest, longest;  // seconds
  } const cases[] = {
      {"cat", 0.15, 1.0},
      {"elephant", 0.35, 1.6},
      {"Prince Edward Island", 0.9, 3.5},
  };
  for (const Case& c : cases) {
    const std::vector<short> samples = samples_of(c.text);
    EXPECT_GE(seconds(samples), c.shortest) << c.text;
    EXPECT_LE(seconds(samples), c.longest) << c.text;
    EXPECT_GT(loudness(samples), 300) << c.text << ": not silent";
  }
  EXPECT_GT(seconds(samples_of("Prince Edward Island")), seconds(samples_of("Prince")) + 0.5) << "said whole";
  EXPECT_GT(seconds(samples_of("elephant", 120)), seconds(samples_of("elephant", 175)) * 1.2) << "slow is slower";
  EXPECT_GT(loudness(samples_of("\xC3\xA9l\xC3\xA9phant", 175, "roa/fr")), 300) << "a French voice";
}

// ---- Played ------------------------------------------------------------------------

// What is said reaches the default device whole, after the tone before it:
// the tone's opening of the device comes first, then the word's.
TEST(Speech, TheWordIsPlayedAfterTheTone) {
  FileSoundDevice device;
  const std::vector<short> word = samples_of("elephant");
  ASSERT_EQ(SpkSetVoice("gmw/en"), NO_ERROR);
  ASSERT_EQ(SpkSetSpeed(SPK_SPEED_NORMAL), NO_ERROR);
  EXPECT_EQ(DosBeep(440, 100), NO_ERROR);
  EXPECT_EQ(SpkSpeak("elephant"), NO_ERROR);
  wait_until_said();
  EXPECT_EQ(device.samples(0).size(), 44100u / 10) << "first the tone";
  // The voice varies a little from one saying to the next, and the device
  // may round the end up to a whole period of silence.
  const std::vector<short> said = device.samples(1);
  EXPECT_GE(said.size(), word.size() * 9 / 10) << "then the word, whole";
  EXPECT_LE(said.size(), word.size() * 11 / 10 + spk_engine_sample_rate() / 10);
  EXPECT_GT(loudness(said), 300);
  EXPECT_TRUE(device.samples(2).empty());
  char reason[SPK_MAXREASON] = "untouched";
  EXPECT_EQ(SpkQueryStatus(reason, sizeof reason), TRUE);
  EXPECT_STREQ(reason, "");
}

// A stop while a long text plays: once SpkStop returns nothing is being
// said, and once the stopped text has let go of the device nothing more
// of it has reached it; a tone stops speech the same way, and plays after
// it. The text is held after its third block, so the stop comes in the
// middle whatever the machine's speed.
TEST(Speech, AStopSilencesTheTextAtOnce) {
  FileSoundDevice device;
  const char* longText = "One, two, three, four, five, six, seven, eight, nine, ten, eleven, twelve.";
  std::vector<std::size_t> blocks;  // the samples in each block the engine makes
  spk_engine_say(longText, "gmw/en", 175, [&](const short*, std::size_t n) {
    blocks.push_back(n);
    return true;
  });
  ASSERT_GT(blocks.size(), 10u);
  const std::size_t firstThree = blocks[0] + blocks[1] + blocks[2];
  for (bool byTone : {false, true}) {
    fs::remove(device.played);
    pmtest::hold_speech_after(3);
    EXPECT_EQ(SpkSpeak(longText), NO_ERROR);
    EXPECT_EQ(SpkIsSpeaking(), TRUE);
    while (device.samples().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (byTone)
      DosBeep(440, 10);
    else
      SpkStop();
    EXPECT_EQ(SpkIsSpeaking(), FALSE);
    spk_wait_until_quiet();
    const std::size_t heard = device.samples().size();
    EXPECT_GT(heard, 0u);
    EXPECT_LE(heard, firstThree) << (byTone ? "tone" : "stop") << ": cut off after the held blocks";
  }
  pmtest::reset();
}

// While a text plays (held in the middle), the voices and the status are
// answered at once: a dialog that asks for them never waits for the word.
TEST(Speech, TheVoicesAreAnsweredWhileATextPlays) {
  FileSoundDevice device;
  pmtest::hold_speech_after(3);  // the device writes its file a period at a time: three blocks fill one
  ASSERT_EQ(SpkSpeak("One, two, three, four, five, six, seven, eight, nine, ten."), NO_ERROR);
  while (device.samples().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  auto asked = std::async(std::launch::async, [] {
    ULONG count = 0;
    char reason[SPK_MAXREASON] = "";
    return SpkQueryVoices(nullptr, 0, &count) == NO_ERROR && count > 0 && SpkQueryStatus(reason, sizeof reason) &&
           SpkSetVoice("gmw/en") == NO_ERROR;
  });
  // A bound against a hang, not a measured time: the answer takes microseconds.
  const bool answered = asked.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
  EXPECT_EQ(SpkIsSpeaking(), TRUE) << "still held";
  SpkStop();  // lets a question that waited go on, so the test ends
  EXPECT_TRUE(answered) << "the voices waited for the text";
  EXPECT_TRUE(asked.get());
  pmtest::reset();
}

// ---- Test mode --------------------------------------------------------------------------

TEST(Speech, InTestModeWhatIsSaidIsRecordedNotPlayed) {
  FileSoundDevice device;
  pmtest::start_recording();
  EXPECT_EQ(SpkSpeak("Prince Edward Island"), NO_ERROR);
  EXPECT_EQ(SpkStop(), NO_ERROR);
  EXPECT_EQ(SpkStop(), NO_ERROR);
  EXPECT_EQ(SpkSpeak("caf\x82"), NO_ERROR);
  const auto& effects = pmtest::effects();
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(effects[0].kind, pmtest::Effect::Speech);
  EXPECT_EQ(effects[0].text, "Prince Edward Island");
  EXPECT_EQ(effects[1].kind, pmtest::Effect::SpeechStop) << "one stop: the second had nothing to stop";
  EXPECT_EQ(effects[2].text, "caf\x82") << "the program's own bytes";
  EXPECT_FALSE(fs::exists(device.played));
  pmtest::reset();
}

// ---- No speech library ------------------------------------------------------------------

// A machine without the library: every call answers, none says anything,
// and the status says why; with the library back, speech works again.
TEST(Speech, WithoutTheLibraryTheStatusSaysWhy) {
  FileSoundDevice device;
  pmtest::set_speech_library("libespeak-ng-not-installed.so.1");
  char reason[SPK_MAXREASON] = "";
  EXPECT_EQ(SpkQueryStatus(reason, sizeof reason), FALSE);
  EXPECT_STREQ(reason, "The speech library (libespeak-ng1) is not installed.");
  ULONG count = 7;
  EXPECT_EQ(SpkQueryVoices(nullptr, 0, &count), SPKERR_UNAVAILABLE);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(SpkSetVoice("gmw/en"), SPKERR_UNAVAILABLE);
  EXPECT_EQ(SpkSpeak("elephant"), NO_ERROR);
  wait_until_said();
  EXPECT_FALSE(fs::exists(device.played) && fs::file_size(device.played) > 0);
  char shortReason[10];
  EXPECT_EQ(SpkQueryStatus(shortReason, sizeof shortReason), FALSE);
  EXPECT_STREQ(shortReason, "The speec") << "cut to fit";
  pmtest::reset();
  EXPECT_EQ(SpkQueryStatus(reason, sizeof reason), TRUE);
}

// No sound device (ALSA's default device cannot be opened): the status says so.
TEST(Speech, WithoutASoundDeviceTheStatusSaysWhy) {
  char pattern[] = "/tmp/tavrolt-speech-XXXXXX";
  const fs::path folder = mkdtemp(pattern);
  std::ofstream(folder / "asound.conf") << "pcm.!default {\n  type hw\n  card 99\n}\n";
  setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
  char reason[SPK_MAXREASON] = "";
  EXPECT_EQ(SpkQueryStatus(reason, sizeof reason), FALSE);
  EXPECT_STREQ(reason, "No sound device can be opened.");
  unsetenv("ALSA_CONFIG_PATH");
  fs::remove_all(folder);
}

// The word said aloud, as a teacher turns it on and a child practises: each
// word said when it is shown and again after a wrong answer, silenced by
// the space bar, nothing while the answer is typed; the choice kept between
// runs; nothing said, and the speech library never loaded, with it off; and
// a machine without the speech library, where the choice is unavailable.
// What is said is recorded by the test seam, not played.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/api/speech.h"
#include "teacher_actions.h"

namespace {

using namespace e2e;  // the harness and the teacher's actions
using Lines = std::vector<std::string>;

const std::string KEPT_CHOICE = "home/.local/share/Tavrolt/voice";
constexpr char MISSING_LIBRARY[] = "libespeak-ng-not-here.so.1";

// The voices the dialog offers on this machine, in its order.
std::vector<SPKVOICE> voices_here() {
  ULONG count = 0;
  SpkQueryVoices(nullptr, 0, &count);
  std::vector<SPKVOICE> voices(count);
  SpkQueryVoices(voices.data(), count, &count);
  return voices;
}

// Whether the speech library is loaded into this process.
bool speech_library_loaded() {
  std::ifstream maps("/proc/self/maps");
  std::stringstream text;
  text << maps.rdbuf();
  return text.str().find("libespeak-ng") != std::string::npos;
}

// Notes what the Voice dialog shows: "voice ticked|unticked, enabled|disabled,
// why=..., voice N of M, speed N".
void note_voice_dialog(Session& s, HWND dialog) {
  auto query = [dialog](ULONG id, ULONG msg) { return SHORT(SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, msg, MPVOID, MPVOID))); };
  const bool ticked = query(ID_SAY_WORDS, BM_QUERYCHECK) != 0;
  const bool enabled = WinIsWindowEnabled(WinWindowFromID(dialog, ID_SAY_WORDS));
  s.note("voice " + std::string(ticked ? "ticked" : "unticked") + (enabled ? " enabled" : " disabled") +
         " why=" + pmtest::control_text(dialog, ID_VOICE_PROBLEM) + " voice " +
         std::to_string(query(ID_VOICE_LIST, LM_QUERYSELECTION)) + " of " +
         std::to_string(query(ID_VOICE_LIST, LM_QUERYITEMCOUNT)) + " speed " +
         std::to_string(query(ID_SPEED_LIST, LM_QUERYSELECTION)));
}

// In the Voice dialog: the tick toggled (Tab to it, space bar), Down in
// the lists named moves to the next item, Enter presses OK. (Alt+S goes
// through Qt's shortcuts, which the keys of the test seam do not reach: the
// run under a real X server presses it.)
std::function<void(HWND)> voice_keys_and_ok(bool nextVoice, bool slow) {
  return [nextVoice, slow](HWND dialog) {
    toggle(dialog, {ID_SAY_WORDS});
    pmtest::process_pending();
    if (nextVoice) {
      tab_to(dialog, ID_VOICE_LIST);
      pmtest::press_key(VK_DOWN);
    }
    if (slow) {
      tab_to(dialog, ID_SPEED_LIST);
      pmtest::press_key(VK_DOWN);
    }
    pmtest::process_pending();
    pmtest::press_key(VK_ENTER);
  };
}

std::function<void(HWND)> note_and_escape(Session& s) {
  return [&s](HWND dialog) {
    note_voice_dialog(s, dialog);
    pmtest::press_key(VK_ESC);
  };
}

std::string kept_choice(const std::string& voiceId, const char* speed) { return "1\\n" + voiceId + "\\n" + speed + "\\n"; }

// Each word is said when it first shows, after its paint; the space bar
// stops it before the answer dialog opens, and nothing is said while it is
// up; a wrong answer beeps, and the same word is said again after the beep,
// once it is back on the screen. Esc counts as right: the next word is said.
TEST(Voice, EachWordIsSaidWhenShownAndAgainAfterTheWrongAnswerBeep) {
  const auto words = expected_words(3);
  Program program;
  program.script = [](Session& s) {
    s.act_in_next(voice_keys_and_ok(false, false));
    s.choose(CMD_VOICE);
    s.choose(CMD_START);
    s.answer_next("wrong");
    s.press_space();
    s.answer_next(expected_words(1)[0]);
    s.press_space();
    s.escape_next();
    s.press_space();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"say", "stop saying", "dialog 3113", "beep", "paint client"}),
            (Lines{"paint client" /* empty, before Start */, "paint client", "say " + words[0], "stop saying", "dialog 3113", "beep 500 500", "paint client",
                   "say " + words[0], "stop saying", "dialog 3113", "paint client", "say " + words[1],
                   "stop saying", "dialog 3113", "paint client", "say " + words[2]}))
      << run.text();
}

// A repaint of the same word (the window resized) says nothing more.
TEST(Voice, ARepaintSaysNothingMore) {
  Program program;
  program.script = [](Session& s) {
    s.act_in_next(voice_keys_and_ok(false, false));
    s.choose(CMD_VOICE);
    s.choose(CMD_START);
    s.resize(500, 300);
    s.settle();
    s.resize(600, 400);
    s.settle();
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"say"}), (Lines{"say " + expected_words(1)[0]})) << run.text();
}

// The choice is kept for the user: the next run's dialog shows it, and the
// words are said from the first Start.
TEST(Voice, TheChoiceIsKeptBetweenRuns) {
  const std::vector<SPKVOICE> voices = voices_here();
  ASSERT_GE(voices.size(), 2u);
  Program first;
  first.script = [](Session& s) {
    s.act_in_next(voice_keys_and_ok(true, true));
    s.choose(CMD_VOICE);
    s.note_file(KEPT_CHOICE);
    s.act_in_next(note_and_escape(s));
    s.choose(CMD_VOICE);
  };
  Outcome run = run_program(first);
  EXPECT_EQ(run.lines({"dialog 5400", "file", "voice"}),
            (Lines{"dialog 5400 Voice", "file " + KEPT_CHOICE + ": " + kept_choice(voices[1].szId, "slow"),
                   "dialog 5400 Voice",
                   "voice ticked enabled why= voice 1 of " + std::to_string(voices.size()) + " speed 1"}))
      << run.text();

  Program second;
  second.beforeStart = [&voices] {
    std::filesystem::create_directories("home/.local/share/Tavrolt");
    std::ofstream("home/.local/share/Tavrolt/voice") << "1\n" << voices[1].szId << "\nslow\n";
  };
  second.script = [](Session& s) { s.choose(CMD_START); };
  Outcome again = run_program(second);
  EXPECT_EQ(again.lines({"say"}), (Lines{"say " + expected_words(1)[0]})) << again.text();
}

// Try it says a sample word in the voice shown; Esc keeps nothing of it.
TEST(Voice, TryItSaysASampleWordAndEscKeepsNothing) {
  Program program;
  program.script = [](Session& s) {
    s.act_in_next([](HWND dialog) {
      toggle(dialog, {ID_SAY_WORDS, ID_TRY_VOICE});
      pmtest::process_pending();
      pmtest::press_key(VK_ESC);
    });
    s.choose(CMD_VOICE);
    s.note_file(KEPT_CHOICE);
    s.choose(CMD_START);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"say", "stop saying", "file"}),
            (Lines{"say Elephant", "stop saying", "file " + KEPT_CHOICE + " missing"}))
      << run.text();
}

// Off, as it is until the teacher turns it on: nothing is said, and the
// speech library is not even loaded, through a whole practice run.
TEST(Voice, OffNothingIsSaidAndTheLibraryIsNeverLoaded) {
  const auto words = expected_words(2);
  Program program;
  program.script = [&words](Session& s) {
    s.choose(CMD_START);
    s.answer_next("wrong");
    s.press_space();
    s.answer_next(words[0]);
    s.press_space();
    s.note(speech_library_loaded() ? "speech library loaded" : "speech library not loaded");
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"say", "stop saying", "speech library"}), (Lines{"speech library not loaded"})) << run.text();
}

// Without the speech library the program runs as before: the tick is
// unavailable with a line saying why; a choice kept from a machine that had
// it says so once, at the first Start, and not again.
TEST(Voice, WithoutTheLibraryTheTickIsUnavailableAndSaysWhy) {
  Program program;
  program.beforeStart = [] {
    pmtest::set_speech_library(MISSING_LIBRARY);
    std::filesystem::create_directories("home/.local/share/Tavrolt");
    std::ofstream("home/.local/share/Tavrolt/voice") << "1\ngmw/en\nnormal\n";
  };
  program.script = [](Session& s) {
    s.act_in_next([&s](HWND dialog) {
      note_voice_dialog(s, dialog);
      pmtest::press_key(VK_ENTER);
    });
    s.choose(CMD_VOICE);
    s.ok_next_box();
    s.choose(CMD_START);
    s.answer_next(expected_words(1)[0]);
    s.press_space();
    s.choose(CMD_START);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"voice", "box", "say", "file"}),
            (Lines{"voice unticked disabled why=The speech library (libespeak-ng1) is not installed. voice -1 of 0 "
                   "speed 0",
                   "box owner=frame style=0x0030 id=1001 caption=- text=The words cannot be said aloud.  The speech "
                   "library (libespeak-ng1) is not installed."}))
      << run.text();
}

}  // namespace

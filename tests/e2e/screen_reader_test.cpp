// A practice run as a screen reader follows it, through Qt's accessibility:
// the main window a window named by its title, an option dialog a dialog
// with its check box and buttons as Qt has them, the word and the prompt
// as the client's text, each new word told as it
// appears and none while the answer is asked for, the answer dialog named
// by its prompt with its field labelled by it, the statistics box an alert
// whose figures are read, and the action bar's highlight told as a menu
// bar tells its current item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"
#include "tests/support/accessibility_bus.h"
#include "tests/support/xvfb_server.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::run_program;
using e2e::Session;
using Lines = std::vector<std::string>;

const std::vector<std::string> WORDS = e2e::expected_words(2);

std::string one_line(const std::string& text) {
  std::string line;
  for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
  return line;
}

// "reads client StaticText name=cat description=Press ... text=cat\n..."
void note_reading(Session& s, const std::string& what, HWND window) {
  const pmtest::AccessibleView view = pmtest::accessible(window);
  s.note("reads " + what + " " + view.role + " name=" + view.name + " description=" + one_line(view.description) +
         (view.text.empty() ? "" : " text=" + one_line(view.text)) +
         (view.labelledBy.empty() ? "" : " labelled by " + view.labelledBy));
}

// What the screen reader was told of the client, of message boxes and of
// the action bar's items: "told NameChanged client cat".
void note_told(Session& s) {
  for (const pmtest::AccessEvent& told : pmtest::take_accessibility_events()) {
    if (told.window == s.client() && told.event == "NameChanged")
      s.note("told NameChanged client " + told.name);
    else if (told.event == "Alert" || (told.event == "Focus" && told.role == "MenuItem"))
      s.note("told " + told.event + " " + told.role + " " + told.name);
  }
}

// A desktop with a screen reader: an X server, and a session bus with
// accessibility switched on.
class ScreenReader : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(server_.display().empty()) << "Xvfb could not be started";
    ASSERT_FALSE(bus_.address().empty()) << "no session bus with accessibility";
  }
  Program on_desktop() const {
    Program program;
    program.environment = {{"QT_QPA_PLATFORM", "xcb"},
                           {"DISPLAY", server_.display()},
                           {"DBUS_SESSION_BUS_ADDRESS", bus_.address()}};
    return program;
  }
  XvfbServer server_{"1024x768x24"};
  AccessibilityBus bus_;
};

TEST_F(ScreenReader, FollowsAPracticeRunFromWordToStatistics) {
  Program program = on_desktop();
  program.script = [](Session& s) {
    s.note(pmtest::start_accessibility() ? "accessibility active" : "accessibility inactive");
    note_reading(s, "frame", s.frame());
    s.act_in_next([&s](HWND dialog) {
      note_reading(s, "dialog", dialog);
      note_reading(s, "check box", WinWindowFromID(dialog, CAT_COLORS));
      note_reading(s, "button", WinWindowFromID(dialog, DID_OK));
      pmtest::press_key(VK_ESC);
    });
    s.choose(CMD_COLORS);
    s.choose(CMD_START);
    note_reading(s, "client", s.client());
    note_told(s);
    s.act_in_next([&s](HWND dialog) {
      note_reading(s, "dialog", dialog);
      note_reading(s, "field", WinWindowFromID(dialog, ID_ENTRY_FIELD));
      note_reading(s, "client", s.client());
      note_told(s);
      pmtest::type_text(WORDS[0].c_str());
      pmtest::press_key(VK_ENTER);
    });
    s.press_space();
    note_reading(s, "client", s.client());
    note_told(s);
    s.act_in_next([&s](HWND box) {
      note_reading(s, "box", box);
      note_told(s);
      pmtest::press_key(VK_ENTER);
    });
    s.choose(CMD_FINISH);
    s.press_key(VK_F10);
    s.press_key(VK_RIGHT);
    s.press_key(VK_RIGHT);
    note_told(s);
    s.press_key(VK_ESC);
  };
  Outcome run = run_program(program);
  const std::string prompt = "Press the space bar to spell.";
  EXPECT_EQ(run.lines({"accessibility", "reads", "told"}),
            (Lines{"accessibility active",
                   "reads frame Window name=Tavrolt - New Student description=",
                   "reads dialog Dialog name=Colors description=",
                   "reads check box CheckBox name=Colors description=",
                   "reads button Button name=Ok description=",
                   "reads client StaticText name=" + WORDS[0] + " description=" + prompt + " text=" + WORDS[0] +
                       "\\n" + prompt,
                   "told NameChanged client " + WORDS[0],
                   "reads dialog Dialog name=Now spell it. description=or Press Esc to Quit",
                   "reads field EditableText name=Now spell it. description= labelled by Now spell it.",
                   "reads client StaticText name= description=",
                   "told NameChanged client ",
                   "reads client StaticText name=" + WORDS[1] + " description=" + prompt + " text=" + WORDS[1] +
                       "\\n" + prompt,
                   "told NameChanged client " + WORDS[1],
                   "reads box AlertMessage name=Student Stats description=Words correct: 1\\nWords incorrect: 0"
                   "\\nWords per minute: 0",
                   "told Alert AlertMessage Student Stats",
                   "told NameChanged client ",
                   "told Focus MenuItem File",
                   "told Focus MenuItem Options",
                   "told Focus MenuItem Start"}))
      << run.text();
}

}  // namespace

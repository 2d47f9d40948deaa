// The main window's client in a real X server: what the screen shows of it
// is what its canvas holds, at every step of a practice run and after
// whatever covered it went away, whether the client paints straight into
// its own X window or, when that window's pels are of another kind, Qt's
// backing store shows it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "program_run.h"
#include "resources/ids.h"
#include "tests/support/xvfb_server.h"

namespace {

using e2e::Outcome;
using e2e::Program;
using e2e::run_program;
using e2e::Session;
using Lines = std::vector<std::string>;

constexpr std::chrono::seconds EXPOSE_WAIT{5};  // for the X server's exposures and the repaints they bring
constexpr int COVER_MARGIN = 2;                 // pels around a window over the client left out

// A rectangle of the client, from its top left, in pels.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool holds(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

// Where a top-level window lies over the client, with a margin.
Box box_over_client(HWND window, HWND client) {
  SWP frame, inFrame, over;
  WinQueryWindowPos(WinQueryWindow(client, QW_PARENT), &frame);
  WinQueryWindowPos(client, &inFrame);
  WinQueryWindowPos(window, &over);
  const LONG clientTop = frame.y + inFrame.y + inFrame.cy;  // desktop pels, y upward
  return Box{int(over.x - frame.x - inFrame.x) - COVER_MARGIN, int(clientTop - over.y - over.cy) - COVER_MARGIN,
             int(over.cx) + 2 * COVER_MARGIN, int(over.cy) + 2 * COVER_MARGIN};
}

// How many pels, outside the box, the screen shows otherwise than the
// client's canvas holds: -1 when the screen could not be read, the whole
// client when the sizes differ. Exposures come from the X server in their
// own time, so the program is given until a limit to repaint.
int pels_off_canvas(HWND client, Box covered = {}) {
  int differing = -1;
  for (auto until = std::chrono::steady_clock::now() + EXPOSE_WAIT;;) {
    pmtest::process_pending();
    const pmtest::Pixels screen = pmtest::screen_pixels(client);
    const pmtest::Pixels canvas = pmtest::window_pixels(client);
    if (screen.rgb.empty()) return -1;
    if (screen.width != canvas.width || screen.height != canvas.height) {
      differing = screen.width * screen.height;
    } else {
      differing = 0;
      for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x)
          if (!covered.holds(x, y) && screen.at(x, y) != canvas.at(x, y)) ++differing;
    }
    if (differing == 0 || std::chrono::steady_clock::now() > until) return differing;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void note_shown(Session& s, const std::string& state, Box covered = {}) {
  s.note("client " + state + ": " + std::to_string(pels_off_canvas(s.client(), covered)) + " pels off the canvas");
}

struct Path {
  const char* name;
  const char* fault;  // a platform call made to fail, or null
  bool onScreen;      // whether the client paints straight into its X window
};

const Path PATHS[] = {
    // name                        fault                         on screen
    {"PaintedOnScreen",            nullptr,                      true},
    // The server tells no visual: Qt's backing store shows the client.
    {"ShownByQtsBackingStore",     "xcb_get_window_attributes",  false},
};

void PrintTo(const Path& path, std::ostream* out) { *out << path.name; }

class ClientOnScreen : public testing::TestWithParam<Path> {
 protected:
  void SetUp() override {
    server_ = std::make_unique<XvfbServer>("1024x768x24");
    ASSERT_FALSE(server_->display().empty()) << "Xvfb could not be started";
  }
  std::unique_ptr<XvfbServer> server_;
};

// The word, then blanked under the answer dialog (outside it), the word
// again after a wrong answer (the dialog's place exposed), after another
// program's window covered it, after a right answer, smaller and larger.
TEST_P(ClientOnScreen, TheScreenShowsTheCanvas) {
  Program program;
  program.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", server_->display()}};
  const char* fault = GetParam().fault;
  program.beforeStart = [fault] {
    if (fault != nullptr) pmtest::fail_call(fault);
  };
  program.script = [](Session& s) {
    s.choose(CMD_START);
    note_shown(s, "word");
    s.act_in_next([&s](HWND dialog) {
      note_shown(s, "blanked", box_over_client(dialog, s.client()));
      pmtest::type_text("wrong");
      pmtest::press_key(VK_ENTER);
    });
    s.press_space();
    note_shown(s, "word after a wrong answer");
    pmtest::cover_and_uncover(s.client());
    note_shown(s, "after another window covered it");
    s.answer_next(e2e::expected_words(1)[0]);
    s.press_space();
    note_shown(s, "next word");
    s.resize(500, 350);
    note_shown(s, "smaller");
    s.resize(860, 640);  // still on the 1024 x 768 screen
    note_shown(s, "larger");
    s.note(std::string("on screen ") + (pmtest::paints_on_screen(s.client()) ? "yes" : "no"));
  };
  Outcome run = run_program(program);
  Lines expected;
  for (const char* state : {"word", "blanked", "word after a wrong answer", "after another window covered it",
                            "next word", "smaller", "larger"})
    expected.push_back(std::string("client ") + state + ": 0 pels off the canvas");
  expected.push_back(GetParam().onScreen ? "on screen yes" : "on screen no");
  EXPECT_EQ(run.lines({"client", "on screen"}), expected) << run.text();
}

INSTANTIATE_TEST_SUITE_P(Paths, ClientOnScreen, testing::ValuesIn(PATHS),
                         [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

}  // namespace

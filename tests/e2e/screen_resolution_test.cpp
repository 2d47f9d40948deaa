// The program on desktops at 96 dpi and set to large text, in a real X
// server: every dialog keeps its controls inside it, apart and with their
// texts whole, and the word is 30 points at the desktop's font resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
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

struct Screen {
  const char* name;
  int fontDpi;   // the resolution the desktop's fonts are at, in the screen's own pels
  bool randr;    // false: Qt takes the screen's size in millimetres, which physicalDpi sets
  int physicalDpi;
  const char* resources;  // the desktop's X resources (xrdb -merge), or nullptr
  std::vector<std::pair<std::string, std::string>> desktop;  // the desktop's settings, as Qt reads them
};

// The ways a desktop sets large text, with RandR on as on a desktop (Xvfb's
// RandR output reports 96 dpi whatever the setting). A point is a point at
// the desktop's font resolution, never at the screen's physical one.
const Screen SCREENS[] = {
    {"At96Dpi", 96, true, 96, nullptr, {}},
    // What a desktop's "large text" or 150% scale sets on X11.
    {"XftDpi144", 144, true, 96, "Xft.dpi: 144\n", {}},
    {"QtFontDpi144", 144, true, 96, nullptr, {{"QT_FONT_DPI", "144"}}},
    {"QtScaleFactor2", 192, true, 96, nullptr, {{"QT_SCALE_FACTOR", "2"}}},
    // Fonts at 144 dpi with pixels unscaled, Qt's scaling off.
    {"QtFontDpi144Unscaled", 144, true, 96, nullptr, {{"QT_FONT_DPI", "144"}, {"QT_ENABLE_HIGHDPI_SCALING", "0"}}},
    // A screen that says it has 144 dpi under a desktop whose fonts are at
    // 96: the word keeps to the desktop's fonts.
    {"Physical144FontsAt96", 96, false, 144, nullptr, {}},
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Sets the X resources of a display as a desktop does, through xrdb.
bool merge_resources(const std::string& display, const char* resources) {
  const std::string command = "DISPLAY=" + display + " xrdb -merge";
  FILE* xrdb = popen(command.c_str(), "w");
  if (xrdb == nullptr) return false;
  std::fputs(resources, xrdb);
  return pclose(xrdb) == 0;
}

class OnScreen : public testing::TestWithParam<Screen> {
 protected:
  void SetUp() override {
    const Screen& screen = GetParam();
    // -noreset: the resources stay once xrdb, the server's first client, leaves.
    std::vector<std::string> options = {"-dpi", std::to_string(screen.physicalDpi), "-noreset"};
    if (!screen.randr) options.insert(options.end(), {"-extension", "RANDR"});
    server_ = std::make_unique<XvfbServer>("1280x1024x24", options);
    ASSERT_FALSE(server_->display().empty()) << "Xvfb could not be started";
    if (screen.resources != nullptr) {
      ASSERT_TRUE(merge_resources(server_->display(), screen.resources));
    }
  }
  Program on_screen() const {
    Program program;
    program.environment = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", server_->display()}};
    for (const auto& setting : GetParam().desktop) program.environment.push_back(setting);
    return program;
  }
  std::unique_ptr<XvfbServer> server_;
};

// "256 text \"Now spell it.\"", a line break as \n.
std::string name_of(const pmtest::ControlLayout& c) {
  std::string text;
  for (char ch : c.text) text += ch == '\n' ? std::string("\\n") : std::string(1, ch);
  return std::to_string(c.id) + " " + c.kind + (text.empty() ? "" : " \"" + text + "\"");
}

std::string size_text(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

bool within(const pmtest::Box& inner, const pmtest::Box& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

bool overlap(const pmtest::Box& a, const pmtest::Box& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What is wrong with a window's layout, a line each: a control that lies
// outside it, two that overlap, a text or picture cut by its control.
Lines layout_faults(const pmtest::WindowLayout& layout) {
  Lines faults;
  std::vector<const pmtest::ControlLayout*> shown;
  for (const pmtest::ControlLayout& c : layout.controls)
    if (c.visible) shown.push_back(&c);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const pmtest::ControlLayout& c = *shown[i];
    if (!within(c.box, layout.inside)) faults.push_back(name_of(c) + " lies outside the window");
    if (c.neededWidth > c.room.width || c.neededHeight > c.room.height)
      faults.push_back(name_of(c) + " needs " + size_text(c.neededWidth, c.neededHeight) + ", has " +
                       size_text(c.room.width, c.room.height));
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (overlap(c.box, shown[j]->box)) faults.push_back(name_of(c) + " overlaps " + name_of(*shown[j]));
  }
  return faults;
}

// "layout 3113 whole", or a line for each fault.
void note_layout(Session& s, HWND window) {
  const std::string id = std::to_string(WinQueryWindowUShort(window, QWS_ID));
  Lines faults = layout_faults(pmtest::window_layout(window));
  if (faults.empty()) s.note("layout " + id + " whole");
  for (const std::string& fault : faults) s.note("layout " + id + ": " + fault);
}

std::function<void(HWND)> note_layout_and_escape(Session& s) {
  return [&s](HWND window) {
    note_layout(s, window);
    pmtest::press_key(VK_ESC);
  };
}

// The product information at start-up, the five option dialogs, My words,
// Voice and the answer dialog; and those that Qt lays out: two message boxes (the
// statistics, the question before a file is overwritten) and the Open and
// Save as dialogs, over their texts, buttons and fields.
TEST_P(OnScreen, EveryDialogHoldsItsControlsWhole) {
  Program program = on_screen();
  program.inProductInfo = [](Session& s, HWND dialog) { note_layout(s, dialog); };
  program.script = [](Session& s) {
    for (USHORT command : {CMD_SIZE, CMD_CANADA, CMD_NUMBERS, CMD_COLORS, CMD_DATE_TIME, CMD_MY_WORDS, CMD_VOICE}) {
      s.act_in_next(note_layout_and_escape(s));
      s.choose(command);
    }
    s.choose(CMD_START);
    s.act_in_next(note_layout_and_escape(s));
    s.press_space();
    s.act_in_next(note_layout_and_escape(s));
    s.choose(CMD_FINISH);
    s.act_in_next(note_layout_and_escape(s));
    s.choose(CMD_OPEN);
    const std::string profile = s.folder() + "/anna.prs";
    s.act_in_next([&s, profile](HWND dialog) {
      note_layout(s, dialog);
      pmtest::file_dialog_type(dialog, profile.c_str());
      pmtest::press_key(VK_ENTER);
    });
    s.choose(CMD_SAVE_AS);
    s.file_dialog_next(profile);
    s.act_in_next(note_layout_and_escape(s));
    s.choose(CMD_SAVE_AS);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"layout", "unexpected"}),
            (Lines{"layout 1001 whole", "layout 3115 whole", "layout 200 whole", "layout 400 whole",
                   "layout 500 whole", "layout 300 whole", "layout 5000 whole", "layout 5400 whole", "layout 3113 whole", "layout 0 whole",
                   "layout 2000 whole", "layout 2001 whole", "layout 1001 whole", "unexpected dialogs 0"}))
      << run.text();
}

bool is_ink(ULONG rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 128; }

// The height of the dark ink above the bottom rows, which hold the prompt.
int word_ink_height(const pmtest::Pixels& pixels, int promptRows) {
  int top = pixels.height, bottom = -1;
  for (int y = 0; y < pixels.height - promptRows; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      if (!is_ink(pixels.at(x, y))) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  return bottom < 0 ? 0 : bottom - top + 1;
}

constexpr std::chrono::seconds EXPOSE_WAIT{5};  // for the X server's exposures and the repaints they bring

// What the screen shows of the client once the program has painted it
// there, its top corners in the light background rather than a new
// window's black: the X server exposes a new window, and the program
// repaints it, in their own time.
pmtest::Pixels shown_on_screen(HWND client) {
  for (auto until = std::chrono::steady_clock::now() + EXPOSE_WAIT;;) {
    pmtest::process_pending();
    pmtest::Pixels screen = pmtest::screen_pixels(client);
    const bool painted = !screen.rgb.empty() && !is_ink(screen.at(0, 0)) && !is_ink(screen.at(screen.width - 1, 0));
    if (painted || std::chrono::steady_clock::now() > until) return screen;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// Words of capitals H and I, whose ink is the cap height: two thirds of
// the em in a Times-metric serif (662 of 1000 units in Nimbus Roman, 1341
// of 2048 in Liberation Serif). Measured on the X server's screen, in the
// pels a person sees.
TEST_P(OnScreen, TheWordIsThirtyPointsAtTheDesktopsFontResolution) {
  constexpr double CAP_HEIGHT = 0.66;  // of the em
  Program program = on_screen();
  for (e2e::WordFile& file : program.files) {
    if (file.name == "words3.dat") file.bytes = "HIH";
    if (file.name == "words4.dat") file.bytes = "HIHI";
  }
  program.script = [](Session& s) {
    s.choose(CMD_START);
    const pmtest::Pixels screen = shown_on_screen(s.client());
    s.note("ink " + std::to_string(word_ink_height(screen, GetParam().fontDpi / 2)));
  };
  Outcome run = run_program(program);
  Lines ink = run.lines({"ink"});
  ASSERT_EQ(ink.size(), 1u) << run.text();
  const double points = std::stoi(ink[0].substr(4)) / CAP_HEIGHT * 72.0 / GetParam().fontDpi;
  EXPECT_NEAR(points, 30.0, 3.0) << ink[0] << " pels of capitals at " << GetParam().fontDpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(Screens, OnScreen, testing::ValuesIn(SCREENS),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace

// Starting Qt: the platform plugin, with a fallback that keeps Qt from
// ending the process when the display cannot be reached, and the checks
// that refuse a display we cannot draw on.
#include "platform/qt/start/display_start.h"

#include "platform/qt/graphics/font_set.h"
#include "platform/qt/graphics/fonts.h"
#include "platform/qt/windows/style.h"

#include <QApplication>
#include <QDBusConnection>
#include <QScreen>
#include <QString>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Palette screens (8 bits and fewer) give black windows and crashes; Qt
// draws on true-colour screens of 15 bits and more.
constexpr int MIN_SCREEN_DEPTH = 15;

// Offscreen stands behind xcb only so that Qt does not abort when the X
// server cannot be reached; a start that lands on it has failed.
constexpr char XCB_WITH_FALLBACK[] = "xcb;offscreen";
constexpr char WAYLAND_WITH_FALLBACK[] = "wayland;offscreen";
constexpr char FALLBACK_PLATFORM[] = "offscreen";

// What Qt says when it has no plugin for the platform (qt6-wayland is a
// package of its own).
constexpr char NO_WAYLAND_PLUGIN[] = "Could not find the Qt platform plugin \"wayland\"";

const char* env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// Qt's own notes while its platform starts: kept back until we know
// whether the start succeeded, so that a failure gives our one clear line
// instead of Qt's misleading ones about plugins. The session bus's thread
// may note something too.
std::mutex heldMessagesLock;
std::vector<QString> heldMessages;
QtMessageHandler qtHandler = nullptr;

// Qt names a runtime folder of its own, and says so, when the desktop names
// none; a program started that way (from a plain login, by a script)
// starts quietly, with Qt's folder all the same.
bool is_noise(const QString& text) {
  return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

void quiet_message(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (is_noise(text)) return;
  if (qtHandler != nullptr) qtHandler(type, context, text);
  else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

void hold_message(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (is_noise(text)) return;
  if (type == QtFatalMsg) {  // Qt ends the process after this: say it now
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return;
  }
  std::lock_guard lock(heldMessagesLock);
  heldMessages.push_back(text);
}

// Shows the held notes that contain about (all of them when about is
// empty) and forgets the others; later notes go straight to stderr.
void release_messages(bool show, const char* about = "") {
  qInstallMessageHandler(quiet_message);
  std::lock_guard lock(heldMessagesLock);
  if (show)
    for (const QString& text : heldMessages)
      if (text.contains(QLatin1String(about))) std::fprintf(stderr, "%s\n", qPrintable(text));
  heldMessages.clear();
}

bool held_message_says(const char* what) {
  std::lock_guard lock(heldMessagesLock);
  return std::any_of(heldMessages.begin(), heldMessages.end(),
                     [what](const QString& text) { return text.contains(QLatin1String(what)); });
}

// Qt's business when another platform is asked for (the tests' offscreen,
// wayland ...); otherwise xcb, which needs DISPLAY, or, unasked with only
// WAYLAND_DISPLAY set, wayland.
enum class Platform { Other, Xcb, Wayland, None };

Platform wanted_platform() {
  const char* asked = env("QT_QPA_PLATFORM");
  if (asked != nullptr && std::strncmp(asked, "xcb", 3) != 0) return Platform::Other;
  if (asked == nullptr && env("WAYLAND_DISPLAY") != nullptr)
    // With an X display as well, Qt may choose either, and falls back to xcb.
    return env("DISPLAY") != nullptr ? Platform::Other : Platform::Wayland;
  return env("DISPLAY") != nullptr ? Platform::Xcb : Platform::None;
}

// The platform list given to Qt: for xcb and wayland one with the fallback
// behind it; null leaves the choice to Qt.
const char* platform_with_fallback(Platform platform) {
  if (platform == Platform::Xcb) return XCB_WITH_FALLBACK;
  if (platform == Platform::Wayland) return WAYLAND_WITH_FALLBACK;
  return nullptr;
}

// Qt keeps argc and argv for the life of the application.
void make_application(const char* platformList) {
  static char platformOption[] = "-platform";
  static char platformName[std::max(sizeof XCB_WITH_FALLBACK, sizeof WAYLAND_WITH_FALLBACK)];
  static char* argv[4] = {};
  static int argc = 0;
  if (platformList != nullptr) std::snprintf(platformName, sizeof platformName, "%s", platformList);
  argc = platformList != nullptr ? 3 : 1;
  argv[0] = program_invocation_name;
  argv[1] = platformList != nullptr ? platformOption : nullptr;
  argv[2] = platformList != nullptr ? platformName : nullptr;
  new QApplication(argc, argv);  // lives as long as the process
}

bool screen_too_shallow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr && screen->depth() < MIN_SCREEN_DEPTH;
}

// Qt's accessibility asks for the session bus when the first widget shows,
// and waits for it; where no bus runs, libdbus first tries to start one in
// a process of its own. Asked on a thread of its own while Qt connects to
// the display, the bus is there, or known to be missing, by then. The
// process's end joins it before Qt's statics go.
std::jthread sessionBusStart;

// libdbus starts a bus by forking and allocating in the child before it
// executes the launcher. glibc's allocator allows that while other threads
// allocate; AddressSanitizer's can be left locked in the child, which then
// hangs, so a sanitized build leaves the bus to Qt's own time.
#ifdef __SANITIZE_ADDRESS__
constexpr bool FORK_SAFE_ALLOCATOR = false;
#else
constexpr bool FORK_SAFE_ALLOCATOR = true;
#endif

void session_bus_start() {
  if (!FORK_SAFE_ALLOCATOR) return;
  QThread::currentThread();  // Qt takes the first thread that asks as its main one
  sessionBusStart = std::jthread([] { QDBusConnection::sessionBus(); });
}

// A start that fails ends Qt again; the bus thread is done first.
void end_application() {
  display_end();
  delete qApp;
}

// fontconfig reads its configuration and caches (several ms) on a thread
// of its own while Qt connects to the display, instead of when the first
// text is measured.
std::jthread start_font_set() { return std::jthread(font_set_start); }

// Qt's own lines about its wayland plugin say what is missing; ours then
// says what that means for the program.
void report_wayland_failure() {
  const bool noPlugin = held_message_says(NO_WAYLAND_PLUGIN);
  release_messages(true, "wayland");
  if (noPlugin)
    std::fprintf(stderr,
                 "%s: cannot show windows on the Wayland display \"%s\": Qt's Wayland plugin "
                 "is not installed (package qt6-wayland), and DISPLAY is not set\n",
                 program_invocation_short_name, env("WAYLAND_DISPLAY"));
  else
    std::fprintf(stderr, "%s: cannot reach the Wayland display \"%s\"\n",
                 program_invocation_short_name, env("WAYLAND_DISPLAY"));
}

}  // namespace

void display_end() {
  if (sessionBusStart.joinable()) sessionBusStart.join();
}

bool display_start_application() {
  const Platform platform = wanted_platform();
  if (platform == Platform::None) {
    std::fprintf(stderr, "%s: no display to show windows on (DISPLAY is not set)\n",
                 program_invocation_short_name);
    return false;
  }
  const bool xcb = platform == Platform::Xcb;
  std::jthread fontSetStart = start_font_set();
  qtHandler = qInstallMessageHandler(hold_message);
  if (xcb) session_bus_start();
  make_application(platform_with_fallback(platform));
  if (platform == Platform::Wayland && QGuiApplication::platformName() == FALLBACK_PLATFORM) {
    report_wayland_failure();
    end_application();
    return false;
  }
  if (xcb && QGuiApplication::platformName() == FALLBACK_PLATFORM) {
    release_messages(false);
    std::fprintf(stderr, "%s: cannot reach the display \"%s\"\n", program_invocation_short_name,
                 env("DISPLAY"));
    end_application();
    return false;
  }
  if (xcb && screen_too_shallow()) {
    release_messages(false);
    std::fprintf(stderr, "%s: the screen has %d-bit colour; at least %d-bit colour is needed\n",
                 program_invocation_short_name, QGuiApplication::primaryScreen()->depth(),
                 MIN_SCREEN_DEPTH);
    end_application();
    return false;
  }
  release_messages(true);
  style_install();
  fontSetStart.join();
  fonts_name_default_family();
  fonts_keep_letters_apart();  // a spelling program shows every letter on its own
  return true;
}

// Starting Qt: the platform plugin, with a fallback that keeps Qt from
// ending the process when the display cannot be reached, and the checks
// that refuse a display we cannot draw on.
#include "platform/qt/display_start.h"

#include "platform/qt/font_set.h"
#include "platform/qt/fonts.h"
#include "platform/qt/style.h"

#include <QApplication>
#include <QDBusConnection>
#include <QScreen>
#include <QString>
#include <QThread>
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
constexpr char FALLBACK_PLATFORM[] = "offscreen";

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

void release_messages(bool show) {
  qInstallMessageHandler(quiet_message);
  std::lock_guard lock(heldMessagesLock);
  if (show)
    for (const QString& text : heldMessages) std::fprintf(stderr, "%s\n", qPrintable(text));
  heldMessages.clear();
}

// Qt's business when another platform is asked for (the tests' offscreen,
// wayland ...); otherwise xcb, which needs DISPLAY.
enum class Platform { Other, Xcb, None };

Platform wanted_platform() {
  const char* asked = env("QT_QPA_PLATFORM");
  if (asked != nullptr && std::strncmp(asked, "xcb", 3) != 0) return Platform::Other;
  // Unasked, Qt may choose wayland when it is there.
  if (asked == nullptr && env("WAYLAND_DISPLAY") != nullptr) return Platform::Other;
  return env("DISPLAY") != nullptr ? Platform::Xcb : Platform::None;
}

// Qt keeps argc and argv for the life of the application.
void make_application(bool xcbWithFallback) {
  static char platformOption[] = "-platform";
  static char platformName[sizeof XCB_WITH_FALLBACK];
  static char* argv[4] = {};
  static int argc = 0;
  std::memcpy(platformName, XCB_WITH_FALLBACK, sizeof XCB_WITH_FALLBACK);
  argc = xcbWithFallback ? 3 : 1;
  argv[0] = program_invocation_name;
  argv[1] = xcbWithFallback ? platformOption : nullptr;
  argv[2] = xcbWithFallback ? platformName : nullptr;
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
  make_application(xcb);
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
  return true;
}

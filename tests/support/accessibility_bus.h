// A D-Bus session of a test's own with accessibility switched on, as a
// screen reader's start switches it on (org.a11y.Status IsEnabled): Qt's
// accessibility becomes active in a program on an X server that uses this
// session. The services it starts (the AT-SPI bus and registry) keep their
// settings in memory and their files in a folder of the session's own.
// The session ends with the object.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "tests/support/first_line.h"

class AccessibilityBus {
 public:
  AccessibilityBus() {
    char pattern[] = "/tmp/tavrolt-a11y-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    folder_ = pattern;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 3);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      setenv("HOME", folder_.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
      setenv("GSETTINGS_BACKEND", "memory", 1);
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
      execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    const std::string address = read_first_line(fds[0], 10000);
    if (address.empty()) return;
    const std::string enable = "DBUS_SESSION_BUS_ADDRESS='" + address +
                               "' dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "
                               "org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled "
                               "variant:boolean:true >/dev/null 2>&1";
    if (std::system(enable.c_str()) == 0) address_ = address;
  }

  ~AccessibilityBus() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    std::error_code error;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, error);
  }

  AccessibilityBus(const AccessibilityBus&) = delete;
  AccessibilityBus& operator=(const AccessibilityBus&) = delete;

  // The session's address, for DBUS_SESSION_BUS_ADDRESS; empty when it
  // could not be started or accessibility not switched on.
  const std::string& address() const { return address_; }

 private:
  pid_t pid_ = -1;
  std::string folder_;
  std::string address_;
};

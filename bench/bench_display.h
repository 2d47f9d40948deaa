// An X display for the benchmarks: the one in DISPLAY, or an Xvfb of their
// own on the first free display number, started with -noreset so that it
// survives its clients coming and going.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class BenchDisplay {
 public:
  // True when a display is there to use.
  bool open(int firstDisplay) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') return true;
    for (int number = firstDisplay; number < firstDisplay + 50; ++number)
      if (start_server(number)) return true;
    return false;
  }

  ~BenchDisplay() {
    if (server_ == 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

 private:
  bool start_server(int number) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
    const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
    struct stat seen {};
    if (stat(socket.c_str(), &seen) == 0 || stat(lock.c_str(), &seen) == 0) return false;
    const std::string name = ":" + std::to_string(number);
    server_ = fork();
    if (server_ == 0) {
      int null = ::open("/dev/null", O_WRONLY);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "1024x768x24", "-noreset", (char*)nullptr);
      _exit(127);
    }
    for (int wait = 0; wait < 100; ++wait) {
      if (stat(socket.c_str(), &seen) == 0) {
        setenv("DISPLAY", name.c_str(), 1);
        return true;
      }
      if (waitpid(server_, nullptr, WNOHANG) == server_) break;
      usleep(50000);
    }
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    server_ = 0;
    return false;
  }

  pid_t server_ = 0;
};

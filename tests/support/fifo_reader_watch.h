// A watch on a FIFO for tests of code that must never open one: it sees
// whether anything opens the FIFO for reading, and lets that go on at once
// (a writer that opens and closes gives the reader an end of file), so
// that a test of code that would wait on it for good still ends.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

class FifoReaderWatch {
 public:
  explicit FifoReaderWatch(std::filesystem::path fifo)
      : thread_([this, fifo = std::move(fifo)](std::stop_token stop) {
          while (!stop.stop_requested()) {
            int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
              opened_ = true;
              close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
          }
        }) {}
  bool opened() const { return opened_; }

 private:
  std::atomic<bool> opened_ = false;
  std::jthread thread_;
};


// The first line a child writes to a pipe, such as the display number
// Xvfb writes to -displayfd: read until a line feed, the end, or timeoutMs
// without a byte. The pipe is closed.
#pragma once
#include <poll.h>
#include <unistd.h>

#include <string>

inline std::string read_first_line(int descriptor, int timeoutMs) {
  std::string line;
  pollfd ready{descriptor, POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, timeoutMs) == 1 && read(descriptor, &c, 1) == 1 && c != '\n') line += c;
  close(descriptor);
  return line;
}

// Reading the small files the user keeps beside the program's work
// (settings, the help library): only regular files, opened without waiting,
// and never larger than their reader allows.
#pragma once
#include <cstddef>
#include <string>

enum class FileRead {
  Read,      // the bytes are the whole file
  Missing,   // nothing of that name
  NotAFile,  // a folder, FIFO, device or socket: left alone
  TooLarge,  // more than the reader allows
  Failed,    // no access, or a read error
};

// Reads the file named by path (through symbolic links) into bytes, if it
// is a regular file of at most maxBytes. A FIFO or device is refused before
// it is opened, and again on the descriptor, which is opened without
// blocking, so that nothing waits and no device is touched.
FileRead cp_read_regular_file(const std::string& path, std::size_t maxBytes, std::string& bytes);

// Reading and replacing the small files the user keeps beside the
// program's work (settings, the help library): only regular files, opened
// without waiting, never larger than their reader allows, and replaced as
// a profile is, but only when they are the caller's own.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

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

// Whether bytes read from an existing file are a file of the caller's own
// kind (its settings), so that it may be replaced.
using IsOwnFile = std::function<bool(std::string_view bytes)>;

// Replaces the file named by path with bytes as a profile is replaced
// (DosReplaceFile: a new file beside it, written through to the disk,
// takes its place), if path names nothing yet, or a regular file of the
// user's own with no other name (hard link) that reads as isOwn says (of
// at most maxBytes); a symbolic link to such a file is written through,
// and stays. Anything else (a FIFO, a device, a folder, a link to another
// kind of file, a file too large or not of the user's) is left as it is,
// and false returned. Missing folders are made, for the user only.
bool cp_replace_regular_file(const std::string& path, std::string_view bytes, std::size_t maxBytes,
                             const IsOwnFile& isOwn);

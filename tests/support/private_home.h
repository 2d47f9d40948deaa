// A home folder of the test program's own: the file dialog reads and
// writes the user's config folder and starts in the documents folder, and
// the own word list and the voice are kept in the user's data folder. A
// test file that opens file dialogs makes one at namespace scope, so that
// it is set before Qt first looks; a benchmark makes one so that the
// user's own choices (words said aloud, a list of words) change nothing.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <system_error>

struct PrivateHome {
  std::filesystem::path folder;  // with Documents in it; XDG_CONFIG_HOME is its .config, XDG_DATA_HOME its .local/share
  PrivateHome() {
    char pattern[] = "/tmp/tavrolt-home-XXXXXX";
    folder = mkdtemp(pattern);
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / ".config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / ".local/share").c_str(), 1);
    std::filesystem::create_directories(folder / "Documents");
  }
  ~PrivateHome() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;
};

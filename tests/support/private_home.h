// A home folder of the test program's own: the file dialog reads and
// writes the user's config folder (as Qt's own file dialog settings do) and
// starts in the documents folder. A test file that opens file dialogs
// makes one at namespace scope, so that it is set before Qt first looks.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <system_error>

struct PrivateHome {
  std::filesystem::path folder;  // with Documents in it; XDG_CONFIG_HOME is its .config
  PrivateHome() {
    char pattern[] = "/tmp/tavrolt-home-XXXXXX";
    folder = mkdtemp(pattern);
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / ".config").c_str(), 1);
    std::filesystem::create_directories(folder / "Documents");
  }
  ~PrivateHome() {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  PrivateHome(const PrivateHome&) = delete;
  PrivateHome& operator=(const PrivateHome&) = delete;
};

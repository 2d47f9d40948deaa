// A runtime folder for every test program and the programs it starts.
// PulseAudio's client, which the speech library opens, keeps its runtime
// folder in XDG_RUNTIME_DIR; without one it makes a new folder in /tmp for
// each home a test gives the program, and leaves it there. Where the
// environment names a runtime folder, that one is kept.
#include <stdlib.h>
#include <sys/stat.h>

namespace {

const bool runtimeFolderNamed = [] {
  mkdir(TAVROLT_TEST_RUNTIME_FOLDER, 0700);
  return setenv("XDG_RUNTIME_DIR", TAVROLT_TEST_RUNTIME_FOLDER, 0) == 0;
}();

}  // namespace

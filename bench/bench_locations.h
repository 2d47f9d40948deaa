// Where the benchmarks find what they run: build/bench/bench_x runs
// build/pm/tavrolt and build/bench/qt_baseline, with the word files of the
// repository's data/ (or $TAVROLT_SOURCE_DIR/data).
#pragma once
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/bench_process.h"

struct BenchLocations {
  std::string program;   // the real program
  std::string baseline;  // the plain Qt programs
  std::string data;      // the folder the program starts in

  // False, with a line on stderr, when something is missing.
  bool find(const char* benchName) {
    const std::string build = folder_of(folder_of(own_path()));
    program = build + "/pm/tavrolt";
    baseline = build + "/bench/qt_baseline";
    const char* source = std::getenv("TAVROLT_SOURCE_DIR");
    data = (source ? std::string(source) : folder_of(build)) + "/data";
    for (const std::string& needed : {program, baseline, data + "/words3.dat"}) {
      struct stat seen {};
      if (stat(needed.c_str(), &seen) != 0) {
        std::fprintf(stderr, "%s: %s is missing\n", benchName, needed.c_str());
        return false;
      }
    }
    return true;
  }
};

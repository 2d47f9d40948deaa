// The command line: a student profile to open at start-up, or a request
// for the usage or the version, read before any window shows.
#pragma once
#include <string>

struct CommandLine {
  enum class Action {
    Run,      // start the program, opening profile if one is named
    Help,     // print the usage on standard output, end with 0
    Version,  // print the version on standard output, end with 0
    Misused,  // print the usage on standard error, end with 2
  };
  Action action = Action::Run;
  std::string profile;  // absolute, "" for none
};

CommandLine read_command_line(int argc, const char* const* argv);

// Prints what the action asks for and returns the exit code; -1 for Run,
// which prints nothing.
int answer_command_line(const CommandLine& commandLine);

// Reading the command line: "tavrolt [PROFILE]", --help and --version. A
// profile named relative to the current folder is made absolute, so that
// the title names it in full as the Open dialog's choice would.
#include "pm/command_line.h"

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr char USAGE[] =
    "Usage: tavrolt [PROFILE]\n"
    "Practise spelling: look at a word, then type it from memory.\n"
    "\n"
    "  PROFILE    a student profile to open at start-up, as File > Open does\n"
    "  --help     print this help and end\n"
    "  --version  print the version and end\n";
// The pieces join at compile time, so TAVROLT_VERSION has to be a string literal.
constexpr char VERSION[] = "Tavrolt " TAVROLT_VERSION "\n";

// The path need not exist: normalising works on the text alone, so "/a/b/../c" becomes "/a/c"
// without following links. The error code keeps a failure from throwing, and the path is then used
// as typed.
std::string absolute_path(std::string_view path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? std::string(path) : absolute.lexically_normal().string();
}

}  // namespace

CommandLine read_command_line(int argc, const char* const* argv) {
  CommandLine commandLine;
  bool optionsEnded = false;
  int profiles = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
      // Returning at once ignores what follows: "--help --bad" is Help, but "--bad --help" is
      // Misused.
      return {CommandLine::Action::Help, {}};
    } else if (!optionsEnded && argument == "--version") {
      return {CommandLine::Action::Version, {}};
    } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
      // A lone "-" is too short to count as an option and is taken as a profile, as is "-x" after
      // "--".
      return {CommandLine::Action::Misused, {}};
    } else if (++profiles == 1) {
      commandLine.profile = absolute_path(argument);
    }
  }
  // Checked only after the loop, so that --help or --version after two profiles is still answered.
  if (profiles > 1) return {CommandLine::Action::Misused, {}};
  return commandLine;
}

int answer_command_line(const CommandLine& commandLine) {
  switch (commandLine.action) {
    case CommandLine::Action::Help:
      std::fputs(USAGE, stdout);
      return 0;
    case CommandLine::Action::Version:
      std::fputs(VERSION, stdout);
      return 0;
    case CommandLine::Action::Misused:
      std::fputs(USAGE, stderr);
      return 2;
    case CommandLine::Action::Run:
      break;
  }
  // program_main ends on any code of 0 or more, so only a negative value lets start-up go on.
  return -1;
}

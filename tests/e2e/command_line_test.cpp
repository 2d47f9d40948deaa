// The command line as a teacher or a file manager gives it: a profile to
// open at start-up, --help, --version, and a command line that cannot be
// used, which ends the program before any window shows.
#include <gtest/gtest.h>

#include <fstream>

#include "teacher_actions.h"

namespace {

using namespace e2e;  // the harness and the teacher's actions
using Lines = std::vector<std::string>;

const std::string COLOURS_ONLY = "0 0 0 0\r\n0 0 0 0\r\n0 0 0 0\r\n0 1 0 0\r\n0 0 0 0\r\n0 0 0\r\n";

void write_file(const std::string& name, const std::string& bytes) { std::ofstream(name, std::ios::binary) << bytes; }

// "tavrolt anna.prs" in the folder that holds it: after the product
// information, the profile is open as File > Open leaves it: its options,
// and the title naming it in full.
TEST(CommandLine, AProfileNamedOpensAtStartUp) {
  const auto colours = expected_draws({words_of(WORDS_COLORS)}, 2);
  Program program;
  program.arguments = {"anna.prs"};
  program.beforeStart = [] { write_file("anna.prs", COLOURS_ONLY); };
  program.script = [&colours](Session& s) {
    s.note_title();
    answer_and_finish(s, colours);
  };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 1001", "title Tavrolt - .", "box", "program_main"}),
            (Lines{"dialog 1001 Product information", "title Tavrolt - ./anna.prs", stats_box(2, 0),
                   "program_main returned 0"}))
      << run.text();
}

// A profile that cannot be used gives Open's message, after the product
// information, and the program goes on with "New Student" and its own
// options (3- and 4-letter words).
TEST(CommandLine, AProfileThatCannotBeOpenedIsReportedAsOpenReportsIt) {
  Program program;
  program.arguments = {"gone.prs"};
  program.beforeStart = [] { pmtest::answer_message_box(MBID_OK); };
  program.script = [](Session& s) { answer_and_finish(s, expected_words(2)); };
  Outcome run = run_program(program);
  EXPECT_EQ(run.lines({"dialog 1001", "box", "title Tavrolt - N", "program_main"}),
            (Lines{"dialog 1001 Product information",
                   "box owner=client style=0x0040 id=1001 caption=- text=Cannot open input file.",
                   "title Tavrolt - New Student", stats_box(2, 0), "program_main returned 0"}))
      << run.text();
}

// --help and --version print on standard output and end with 0; an option
// the program does not know, or two profiles, print the usage on standard
// error and end with 2. None of them shows a window.
TEST(CommandLine, HelpVersionAndAnUnusableCommandLine) {
  const Lines usage = {"Usage: tavrolt [PROFILE]",
                       "Practise spelling: look at a word, then type it from memory.",
                       "",
                       "  PROFILE    a student profile to open at start-up, as File > Open does",
                       "  --help     print this help and end",
                       "  --version  print the version and end"};
  auto prefixed = [&usage](const std::string& stream) {
    Lines lines;
    for (const std::string& line : usage) lines.push_back(stream + ": " + line);
    return lines;
  };
  struct Case {
    std::vector<std::string> arguments;
    Lines output;
    int exitCode;
  };
  const Case cases[] = {
      {{"--help"}, prefixed("stdout"), 0},
      {{"-h"}, prefixed("stdout"), 0},
      {{"--version"}, {"stdout: Tavrolt 2.20"}, 0},
      {{"--colour"}, prefixed("stderr"), 2},
      {{"-x", "anna.prs"}, prefixed("stderr"), 2},
      {{"anna.prs", "bob.prs"}, prefixed("stderr"), 2},
  };
  for (const Case& c : cases) {
    Program program;
    program.arguments = c.arguments;
    program.captureOutput = true;
    program.answerProductInfo = false;
    program.drive = false;
    Outcome run = run_program(program);
    Lines expected = c.output;
    expected.push_back("program_main returned " + std::to_string(c.exitCode));
    EXPECT_EQ(run.transcript, expected) << c.arguments.front() << "\n" << run.text();
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.front();
  }
}

}  // namespace

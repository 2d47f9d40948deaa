// The recording, modal-action and fault-injection state of the test seam,
// and where the help manager looks for libraries: what the window system
// asks of the seam, with no part of the window system in it. What acts on
// the windows (input, views of windows, dialogs and help) lives beside the
// code it drives, in platform/qt/testing_*.cpp.
#include "platform/testing/testing.h"

#include <cstring>
#include <deque>
#include <map>
#include <string_view>

namespace pmtest {
namespace {

// Tests set up this file-level state and the platform consults it. Effects pile up in one list
// until cleared, modal actions wait in a first-in, first-out queue, and requested failures are
// kept in the order they were added. should_fail walks those failures, but only while seamActive
// is set, so whatever changes recordingOn or the failure list must call update_active afterwards.
struct Fault {
  std::string call;
  std::string argument;  // empty: any
  bool anyArgument;
  int timesLeft;  // < 0: always
  int passesLeft;  // matching calls let through before the first failure
};

bool recordingOn = false;
std::vector<RecordedEffect> recorded;
std::deque<ModalAction> modalActions;
int unexpectedModals = 0;
std::vector<Fault> faults;
std::map<std::string, int, std::less<>> callCounts;
std::vector<std::string> libraryFolders;
std::string speechLibrary;  // empty: the installed one
int speechHold = 0;         // blocks played before a text is held

// "data/words9.dat" matches "words9.dat": tests name files, the program paths.
bool argument_matches(const Fault& fault, const char* argument) {
  if (fault.anyArgument) return true;
  if (argument == nullptr) return false;
  std::string_view given(argument);
  if (given == fault.argument) return true;
  auto slash = given.rfind('/');
  return slash != std::string_view::npos && given.substr(slash + 1) == fault.argument;
}

// A used-up failure stays in the list, so the seam stays active and calls are still counted until
// clear_faults or reset.
void update_active() { seamActive = recordingOn || !faults.empty(); }

}  // namespace

bool seamActive = false;

void start_recording() {
  recordingOn = true;
  update_active();
}
void stop_recording() {
  recordingOn = false;
  update_active();
}
bool recording() { return recordingOn; }
void record(const RecordedEffect& effect) { recorded.push_back(effect); }
const std::vector<RecordedEffect>& effects() { return recorded; }
void clear_effects() { recorded.clear(); }

std::vector<RecordedEffect> effects_of(Effect kind) {
  std::vector<RecordedEffect> out;
  for (const auto& e : recorded)
    if (e.kind == kind) out.push_back(e);
  return out;
}

void when_modal(ModalAction action) { modalActions.push_back(std::move(action)); }
std::size_t pending_modal_actions() { return modalActions.size(); }
int unexpected_modal_count() { return unexpectedModals; }
void clear_modal_actions() { modalActions.clear(); }

bool run_modal_action(HWND modal) {
  if (modalActions.empty()) {
    ++unexpectedModals;
    return false;
  }
  ModalAction action = std::move(modalActions.front());
  // Taken off the queue before it runs, so a modal window opened by the action gets the next
  // action, not this one again.
  modalActions.pop_front();
  action(modal);
  return true;
}

void fail_call(const char* call, const char* argument, int times, int after) {
  faults.push_back({call, argument ? argument : "", argument == nullptr, times, after});
  update_active();
}

void clear_faults() {
  faults.clear();
  update_active();
}

bool should_fail(const char* call, const char* argument) {
  if (!seamActive) return false;
  // Counted before the outcome is known, so failed calls are included.
  ++callCounts[call];
  for (auto& fault : faults) {
    if (fault.timesLeft == 0 || fault.call != call || !argument_matches(fault, argument)) continue;
    // With times 2 and after 1, the first matching call passes, the second and third fail, and
    // later ones pass. A call let through here is still tested against later entries, which may
    // fail it.
    if (fault.passesLeft > 0) {
      --fault.passesLeft;
      continue;
    }
    if (fault.timesLeft > 0) --fault.timesLeft;
    return true;
  }
  return false;
}

void set_help_library_folders(std::vector<std::string> folders) { libraryFolders = std::move(folders); }
const std::vector<std::string>& help_library_folders() { return libraryFolders; }
void set_speech_library(const char* soname) { speechLibrary = soname != nullptr ? soname : ""; }
const char* speech_library() { return speechLibrary.empty() ? nullptr : speechLibrary.c_str(); }
void hold_speech_after(int blocks) { speechHold = blocks; }
int speech_hold() { return speechHold; }

int call_count(const char* call) {
  auto found = callCounts.find(std::string_view(call));
  return found == callCounts.end() ? 0 : found->second;
}

void reset() {
  recordingOn = false;
  callCounts.clear();
  recorded.clear();
  modalActions.clear();
  unexpectedModals = 0;
  faults.clear();
  set_help_library_folders({});
  speechLibrary.clear();
  speechHold = 0;
  update_active();
}

}  // namespace pmtest

// The Voice dialog's choice and its file: three lines, "1" or "0" for
// saying the words, the voice's id, and "normal" or "slow".
#include "core/voice_choice.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/api/speech.h"

namespace fs = std::filesystem;

VoiceChoice voiceChoice;

namespace {

constexpr char PROGRAM_FOLDER[] = "Tavrolt";
constexpr char CHOICE_FILE[] = "voice";
constexpr ULONG FOLDER_PATH_SIZE = 4096;     // bytes with the NUL
constexpr std::size_t LONGEST_LINE = 200;    // a line longer than this is no choice of ours
constexpr std::size_t LINE_COUNT = 3;
// A file larger than three of the longest lines is no choice of ours: it is
// not read at all.
constexpr ULONG LARGEST_FILE = ULONG(LINE_COUNT * (LONGEST_LINE + 1));

// Indexed by SPK_SPEED_*.
constexpr const char* SPEED_NAMES[] = {"normal", "slow"};

std::string choice_file() {
  char folder[FOLDER_PATH_SIZE];
  if (DosQueryUserFolder(QUF_DATA, folder, sizeof folder) != NO_ERROR) return {};
  return (fs::path(folder) / PROGRAM_FOLDER / CHOICE_FILE).string();
}

bool is_voice_id(const std::string& line) {
  if (line.size() >= SPK_MAXNAME) return false;
  for (char c : line)
    if ((unsigned char)c < 0x20 || (unsigned char)c >= 0x7F) return false;
  return true;
}

// The file's lines (a last one without its line feed too), each without
// its line feed.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// A file that may be replaced: at most three lines, none too long, as any
// choice kept here is (a link to a user's other file most likely is not).
BOOL is_kept_choice(PCSZ bytes, ULONG length) {
  const std::vector<std::string_view> lines = lines_of(std::string_view(bytes, length));
  return lines.size() <= LINE_COUNT &&
         std::all_of(lines.begin(), lines.end(), [](std::string_view line) { return line.size() <= LONGEST_LINE; });
}

}  // namespace

void load_voice_choice() {
  voiceChoice = {};
  const std::string path = choice_file();
  std::string bytes(LARGEST_FILE, '\0');
  ULONG got = 0;
  if (path.empty() || DosReadSettingsFile(path.c_str(), bytes.data(), LARGEST_FILE, &got) != NO_ERROR) return;
  bytes.resize(got);
  std::vector<std::string_view> lines = lines_of(bytes);
  lines.resize(LINE_COUNT);
  const std::string say(lines[0]), voice(lines[1]), speed(lines[2]);
  if (say.size() > LONGEST_LINE || voice.size() > LONGEST_LINE || speed.size() > LONGEST_LINE) return;
  voiceChoice.sayWords = say == "1";
  if (is_voice_id(voice)) voiceChoice.voiceId = voice;
  if (speed == SPEED_NAMES[SPK_SPEED_SLOW]) voiceChoice.speed = SPK_SPEED_SLOW;
}

bool store_voice_choice() {
  const std::string path = choice_file();
  if (path.empty()) return false;
  const ULONG speed = voiceChoice.speed == SPK_SPEED_SLOW ? SPK_SPEED_SLOW : SPK_SPEED_NORMAL;
  const std::string text = std::string(voiceChoice.sayWords ? "1" : "0") + "\n" + voiceChoice.voiceId + "\n" +
                           SPEED_NAMES[speed] + "\n";
  // All old or all new, and only over a choice of ours.
  return DosReplaceSettingsFile(path.c_str(), text.data(), ULONG(text.size()), LARGEST_FILE, is_kept_choice) ==
         NO_ERROR;
}

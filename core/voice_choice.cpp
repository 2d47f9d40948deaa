// The Voice dialog's choice and its file: three lines, "1" or "0" for
// saying the words, the voice's id, and "normal" or "slow".
#include "core/voice_choice.h"

#include <filesystem>
#include <fstream>
#include <system_error>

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

}  // namespace

void load_voice_choice() {
  voiceChoice = {};
  const std::string path = choice_file();
  if (path.empty()) return;
  std::ifstream in(path);
  std::string say, voice, speed;
  std::getline(in, say);
  std::getline(in, voice);
  std::getline(in, speed);
  if (say.size() > LONGEST_LINE || voice.size() > LONGEST_LINE || speed.size() > LONGEST_LINE) return;
  voiceChoice.sayWords = say == "1";
  if (is_voice_id(voice)) voiceChoice.voiceId = voice;
  if (speed == SPEED_NAMES[SPK_SPEED_SLOW]) voiceChoice.speed = SPK_SPEED_SLOW;
}

bool store_voice_choice() {
  const std::string path = choice_file();
  if (path.empty()) return false;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  const ULONG speed = voiceChoice.speed == SPK_SPEED_SLOW ? SPK_SPEED_SLOW : SPK_SPEED_NORMAL;
  const std::string text = std::string(voiceChoice.sayWords ? "1" : "0") + "\n" + voiceChoice.voiceId + "\n" +
                           SPEED_NAMES[speed] + "\n";
  return DosReplaceFile(path.c_str(), text.data(), ULONG(text.size())) == NO_ERROR;  // all old or all new
}

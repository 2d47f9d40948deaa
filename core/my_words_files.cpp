// Reading and writing the teacher's list: the kept copy in the user's data
// folder and the list files the teacher opens and saves.
#include "core/my_words_files.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "core/my_words.h"
#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/api/win_codepage.h"
#include "platform/api/win_queue.h"

namespace fs = std::filesystem;

namespace {

constexpr char PROGRAM_FOLDER[] = "Tavrolt";
constexpr char LIST_FILE[] = "my-words.txt";
constexpr char TICK_FILE[] = "practise-my-words";  // "1" ticked, "0" not
constexpr char FOLDER_FILE[] = "list-folder";      // the list dialogs' folder, UTF-8
// A list of 1,000 entries of 32 characters, each of up to three bytes in
// UTF-8, with its line feeds and a byte-order mark is below this.
constexpr ULONG LARGEST_LIST_FILE = 128 * 1024;
constexpr char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
constexpr ULONG FOLDER_PATH_SIZE = 4096;  // bytes with the NUL

std::string kept_file(const char* name) {
  char folder[FOLDER_PATH_SIZE];
  if (DosQueryUserFolder(QUF_DATA, folder, sizeof folder) != NO_ERROR) return {};
  return (fs::path(folder) / PROGRAM_FOLDER / name).string();
}

// The whole file, at most limit bytes; false when it cannot be read or is
// longer.
bool read_bytes(const std::string& path, ULONG limit, std::string& bytes) {
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (path.empty() || DosOpen(path.c_str(), &file, &action, 0, FILE_NORMAL,
                              OPEN_ACTION_OPEN_IF_EXISTS | OPEN_ACTION_FAIL_IF_NEW,
                              OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, nullptr) != NO_ERROR)
    return false;
  bytes.clear();
  char buffer[4096];
  bool read = true;
  for (;;) {
    ULONG got = 0;
    if (DosRead(file, buffer, sizeof buffer, &got) != NO_ERROR) {
      read = false;
      break;
    }
    if (got == 0) break;
    bytes.append(buffer, got);
    if (bytes.size() > limit) {
      read = false;
      break;
    }
  }
  DosClose(file);
  return read;
}

std::string utf8_to_cp437(std::string bytes) {
  if (bytes.starts_with(BYTE_ORDER_MARK)) bytes.erase(0, 3);
  std::string text(bytes.size() + 1, '\0');  // never longer than the UTF-8
  WinCpTranslateString(WinQueryAnchorBlock(HWND_DESKTOP), CP_UTF8, bytes.c_str(), CP_437, ULONG(text.size()),
                       text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  return text;
}

std::string cp437_to_utf8(const std::string& text) {
  std::string bytes(text.size() * 3 + 1, '\0');  // a character is at most three bytes
  WinCpTranslateString(WinQueryAnchorBlock(HWND_DESKTOP), CP_437, text.c_str(), CP_UTF8, ULONG(bytes.size()),
                       bytes.data());
  bytes.resize(std::char_traits<char>::length(bytes.c_str()));
  return bytes;
}

// Each good line of a kept list, in order; the others are left out.
std::vector<std::string> good_entries(const std::string& text) {
  std::vector<std::string> entries;
  std::set<std::string> seen;
  for (std::size_t start = 0; start < text.size() && entries.size() < MY_WORDS_MAX_COUNT;) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    ListCheck alone = check_list(text.substr(start, end - start));
    start = end + 1;
    if (alone.fault != EntryFault::None || alone.entries.empty()) continue;
    if (seen.insert(alone.entries.front()).second) entries.push_back(alone.entries.front());
  }
  return entries;
}

// Written as profiles are: all old or all new at every moment.
bool write_whole(const char* path, const std::string& bytes) {
  return DosReplaceFile(path, bytes.data(), ULONG(bytes.size())) == NO_ERROR;
}

bool keep(const char* name, const std::string& bytes) {
  const std::string path = kept_file(name);
  if (path.empty()) return false;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  return write_whole(path.c_str(), bytes);
}

}  // namespace

void load_my_words() {
  std::string bytes;
  myWords.entries.clear();
  if (read_bytes(kept_file(LIST_FILE), LARGEST_LIST_FILE, bytes)) myWords.entries = good_entries(utf8_to_cp437(bytes));
  myWords.practise = read_bytes(kept_file(TICK_FILE), 16, bytes) && bytes.starts_with("1");
}

bool store_my_words() {
  bool list = keep(LIST_FILE, cp437_to_utf8(list_text(myWords.entries)));
  bool tick = keep(TICK_FILE, myWords.practise ? "1\n" : "0\n");
  return list && tick;
}

bool read_list_file(const char* path, std::string& text) {
  std::string bytes;
  if (path == nullptr || !read_bytes(path, LARGEST_LIST_FILE, bytes)) return false;
  text = utf8_to_cp437(bytes);
  return true;
}

bool write_list_file(const char* path, const std::vector<std::string>& entries) {
  return path != nullptr && write_whole(path, cp437_to_utf8(list_text(entries)));
}

std::string list_folder() {
  std::string bytes;
  if (!read_bytes(kept_file(FOLDER_FILE), FOLDER_PATH_SIZE, bytes)) return {};
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  return bytes;
}

void remember_list_folder(const char* filePath) {
  if (filePath == nullptr) return;
  keep(FOLDER_FILE, fs::path(filePath).parent_path().string() + "\n");
}

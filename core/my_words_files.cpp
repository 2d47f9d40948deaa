// Reading and writing the teacher's list: the kept copy in the user's data
// folder and the list files the teacher opens and saves.
#include "core/my_words_files.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>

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
constexpr ULONG LARGEST_TICK_FILE = 16;
constexpr ULONG FOLDER_PATH_SIZE = 4096;  // bytes with the NUL

std::string kept_file(const char* name) {
  char folder[FOLDER_PATH_SIZE];
  if (DosQueryUserFolder(QUF_DATA, folder, sizeof folder) != NO_ERROR) return {};
  return (fs::path(folder) / PROGRAM_FOLDER / name).string();
}

// The whole file if it is a regular file of at most limit bytes; false when
// it is missing, larger, or anything else (a FIFO is never opened).
bool read_bytes(const std::string& path, ULONG limit, std::string& bytes) {
  bytes.assign(limit, '\0');
  ULONG got = 0;
  if (path.empty() || DosReadSettingsFile(path.c_str(), bytes.data(), limit, &got) != NO_ERROR) {
    bytes.clear();
    return false;
  }
  bytes.resize(got);
  return true;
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

bool is_text_line(std::string_view line) {
  return std::none_of(line.begin(), line.end(), [](char c) { return c == '\0' || c == '\n'; });
}

// What an existing kept file must read as before it is replaced, so that a
// link to some other file of the user's is never written through. The list:
// every line an entry that keeps the rules, as in any list written here (a
// user's notes have a longer line or a tab somewhere); a list edited by hand
// into one that breaks them is left for the teacher to mend.
BOOL is_kept_list(PCSZ bytes, ULONG length) {
  return check_list(utf8_to_cp437(std::string(bytes, length))).fault == EntryFault::None;
}

// The tick: "1" or "0", its line feed, or nothing.
BOOL is_kept_tick(PCSZ bytes, ULONG length) {
  const std::string_view text(bytes, length);
  return text.empty() || text == "0" || text == "1" || text == "0\n" || text == "1\n";
}

// The folder: one absolute path, ending in its line feed or not.
BOOL is_kept_folder(PCSZ bytes, ULONG length) {
  std::string_view text(bytes, length);
  if (text.ends_with('\n')) text.remove_suffix(1);
  return text.empty() || (text.starts_with('/') && is_text_line(text));
}

// Written as profiles are (all old or all new at every moment), and only
// over a file of its kind.
bool keep(const char* name, const std::string& bytes, ULONG largest, PFNISSETTINGS isOwn) {
  const std::string path = kept_file(name);
  return !path.empty() &&
         DosReplaceSettingsFile(path.c_str(), bytes.data(), ULONG(bytes.size()), largest, isOwn) == NO_ERROR;
}

}  // namespace

void load_my_words() {
  std::string bytes;
  myWords.entries.clear();
  if (read_bytes(kept_file(LIST_FILE), LARGEST_LIST_FILE, bytes)) myWords.entries = good_entries(utf8_to_cp437(bytes));
  myWords.practise = read_bytes(kept_file(TICK_FILE), LARGEST_TICK_FILE, bytes) && bytes.starts_with("1");
}

bool store_my_words() {
  bool list = keep(LIST_FILE, cp437_to_utf8(list_text(myWords.entries)), LARGEST_LIST_FILE, is_kept_list);
  bool tick = keep(TICK_FILE, myWords.practise ? "1\n" : "0\n", LARGEST_TICK_FILE, is_kept_tick);
  return list && tick;
}

bool read_list_file(const char* path, std::string& text) {
  std::string bytes;
  if (path == nullptr || !read_bytes(path, LARGEST_LIST_FILE, bytes)) return false;
  text = utf8_to_cp437(bytes);
  return true;
}

bool write_list_file(const char* path, const std::vector<std::string>& entries) {
  if (path == nullptr) return false;
  const std::string bytes = cp437_to_utf8(list_text(entries));
  return DosReplaceFile(path, bytes.data(), ULONG(bytes.size())) == NO_ERROR;  // all old or all new
}

std::string list_folder() {
  std::string bytes;
  if (!read_bytes(kept_file(FOLDER_FILE), FOLDER_PATH_SIZE, bytes)) return {};
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  return bytes;
}

void remember_list_folder(const char* filePath) {
  if (filePath == nullptr) return;
  keep(FOLDER_FILE, fs::path(filePath).parent_path().string() + "\n", FOLDER_PATH_SIZE, is_kept_folder);
}

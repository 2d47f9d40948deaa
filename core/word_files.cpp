// load_word_files: each word file costs one open, one size query, one
// allocation and one read; its bytes become the entry's word block as they
// stand, and word i of length N is found at offset i * N.
#include "core/word_files.h"

#include <string>

#include "core/message_catalogue.h"
#include "core/word_store.h"
#include "platform/api/dos_api.h"
#include "platform/api/win_msgbox.h"

namespace {

constexpr ULONG WORD_FILE_OPEN_FLAGS = OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;  // 0x0001
constexpr ULONG WORD_FILE_OPEN_MODE = OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;          // 0x0040
constexpr ULONG WORD_BLOCK_FLAGS = PAG_READ | PAG_WRITE | PAG_EXECUTE | PAG_COMMIT | OBJ_TILE;  // 0x57
constexpr ULONG MAX_WORD_COUNT = 65535;  // the count is 16 bits

std::string word_file_name(int length) { return "words" + std::to_string(length) + ".dat"; }

// The count that bytesRead holds; a longer file keeps the first 65535 words.
USHORT word_count(ULONG bytesRead, int length) {
  const ULONG words = bytesRead / ULONG(length);
  return USHORT(words > MAX_WORD_COUNT ? MAX_WORD_COUNT : words);
}

void report_failure(HWND owner, MessageId id) { show_message(owner, id, MB_OK | MB_ERROR, FALSE); }

// Loads one file into its entry. False when loading must stop; the failure
// has been reported and the file closed after the box.
bool load_word_file(HWND owner, int length) {
  WordStoreEntry& entry = wordStore.of_length(length);
  HFILE file = NULLHANDLE;
  ULONG action = 0;
  if (DosOpen(word_file_name(length).c_str(), &file, &action, 0, FILE_NORMAL, WORD_FILE_OPEN_FLAGS,
              WORD_FILE_OPEN_MODE, nullptr) != NO_ERROR) {
    report_failure(owner, MSG_CANNOT_OPEN_INPUT);
    return false;
  }
  MessageId failure = 0;
  FILESTATUS3 status{};
  PVOID block = nullptr;
  ULONG bytesRead = 0;
  if (DosQueryFileInfo(file, FIL_STANDARD, &status, sizeof status) != NO_ERROR) {
    failure = MSG_FILE_INFO_ERROR;
  } else if (DosAllocMem(&block, status.cbFileAlloc, WORD_BLOCK_FLAGS) != NO_ERROR) {
    failure = MSG_NO_MEMORY;
  } else {
    entry.block = static_cast<char*>(block);  // kept even when the read fails
    if (DosRead(file, block, status.cbFileAlloc, &bytesRead) != NO_ERROR)
      failure = MSG_READ_ERROR;
    else
      entry.count = word_count(bytesRead, length);
  }
  if (failure != 0) report_failure(owner, failure);
  DosClose(file);
  return failure == 0;
}

}  // namespace

void load_word_files(HWND owner) {
  for (int length = MIN_WORD_LENGTH; length <= MAX_WORD_LENGTH; ++length)
    if (!load_word_file(owner, length)) return;
}

// The settings files the program keeps for the user, read and replaced as
// the user's small files are (regular_files.h).
#include <cstring>
#include <string>
#include <string_view>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/posix/regular_files.h"

// Both calls check their pointers, hand the work to the regular-file helpers with the caller's
// size limit, and turn the outcome into an API return code.
APIRET DosReadSettingsFile(PCSZ fileName, PVOID buffer, ULONG bufferLength, PULONG bytesRead) {
  if (fileName == nullptr || bytesRead == nullptr || (buffer == nullptr && bufferLength != 0))
    return ERROR_INVALID_PARAMETER;
  *bytesRead = 0;
  std::string bytes;
  // The buffer's length is the size limit: with 100 bytes, a file of 100 fits and one of 101 gives
  // ERROR_BUFFER_OVERFLOW, with *bytesRead left at 0. No terminating NUL is added.
  switch (cp_read_regular_file(fileName, bufferLength, bytes)) {
    case FileRead::Read:
      // An empty file may come with a null buffer, which memcpy must not be given even for zero
      // bytes.
      if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
      *bytesRead = ULONG(bytes.size());
      return NO_ERROR;
    case FileRead::Missing:
      return ERROR_FILE_NOT_FOUND;
    case FileRead::TooLarge:
      return ERROR_BUFFER_OVERFLOW;
    case FileRead::NotAFile:
    case FileRead::Failed:
      break;
  }
  return ERROR_ACCESS_DENIED;
}

APIRET DosReplaceSettingsFile(PCSZ fileName, const void* bytes, ULONG length, ULONG largestOld, PFNISSETTINGS isOwn) {
  if (fileName == nullptr || isOwn == nullptr || (bytes == nullptr && length != 0)) return ERROR_INVALID_PARAMETER;
  const auto own = [isOwn](std::string_view old) { return isOwn(old.data(), ULONG(old.size())) != 0; };
  const std::string_view text(static_cast<const char*>(bytes), length);
  // A refused target and a failed write both come back as ERROR_ACCESS_DENIED.
  return cp_replace_regular_file(fileName, text, largestOld, own) ? NO_ERROR : ERROR_ACCESS_DENIED;
}

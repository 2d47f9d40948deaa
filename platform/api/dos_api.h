// Control Program: files, memory, date and time, beeps, the exit list and
// process end. Implemented on POSIX (control_program.cpp) and ALSA (beep.cpp).
#pragma once
#include "platform/api/os2_types.h"

// Return codes.
constexpr APIRET NO_ERROR = 0;
constexpr APIRET ERROR_FILE_NOT_FOUND = 2;
constexpr APIRET ERROR_PATH_NOT_FOUND = 3;
constexpr APIRET ERROR_ACCESS_DENIED = 5;
constexpr APIRET ERROR_INVALID_HANDLE = 6;
constexpr APIRET ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr APIRET ERROR_WRITE_FAULT = 29;
constexpr APIRET ERROR_READ_FAULT = 30;
constexpr APIRET ERROR_INVALID_PARAMETER = 87;
constexpr APIRET ERROR_OPEN_FAILED = 110;
constexpr APIRET ERROR_INVALID_LEVEL = 124;

// DosOpen: attributes, open flags, open mode and the action taken.
constexpr ULONG FILE_NORMAL = 0x0000;
constexpr ULONG OPEN_ACTION_FAIL_IF_EXISTS = 0x0000;
constexpr ULONG OPEN_ACTION_OPEN_IF_EXISTS = 0x0001;
constexpr ULONG OPEN_ACTION_REPLACE_IF_EXISTS = 0x0002;
constexpr ULONG OPEN_ACTION_FAIL_IF_NEW = 0x0000;
constexpr ULONG OPEN_ACTION_CREATE_IF_NEW = 0x0010;
constexpr ULONG OPEN_ACCESS_READONLY = 0x0000;
constexpr ULONG OPEN_ACCESS_WRITEONLY = 0x0001;
constexpr ULONG OPEN_ACCESS_READWRITE = 0x0002;
constexpr ULONG OPEN_SHARE_DENYREADWRITE = 0x0010;
constexpr ULONG OPEN_SHARE_DENYWRITE = 0x0020;
constexpr ULONG OPEN_SHARE_DENYREAD = 0x0030;
constexpr ULONG OPEN_SHARE_DENYNONE = 0x0040;
constexpr ULONG FILE_EXISTED = 1;
constexpr ULONG FILE_CREATED = 2;
constexpr ULONG FILE_TRUNCATED = 3;

struct EAOP2;  // extended attributes: never used, always passed as null
using PEAOP2 = EAOP2*;

// DosQueryFileInfo level FIL_STANDARD fills this 24-byte record.
constexpr ULONG FIL_STANDARD = 1;
struct FILESTATUS3 {
  USHORT fdateCreation;
  USHORT ftimeCreation;
  USHORT fdateLastAccess;
  USHORT ftimeLastAccess;
  USHORT fdateLastWrite;
  USHORT ftimeLastWrite;
  ULONG cbFile;       // length in bytes
  ULONG cbFileAlloc;  // room taken on the drive, never below cbFile
  ULONG attrFile;
};
static_assert(sizeof(FILESTATUS3) == 24);

// DosQueryFileInfo and DosSetFileInfo level FIL_OWNERSHIP, our own: who
// owns the file, its access bits and how many names (hard links) it has.
constexpr ULONG FIL_OWNERSHIP = 0x0100;
struct FILEOWNERSHIP {
  ULONG owner;        // user id
  ULONG group;        // group id
  ULONG permissions;  // access bits, 0 to 07777
  ULONG linkCount;    // names of the file; only queried
};

// DosAllocMem flags.
constexpr ULONG PAG_READ = 0x0001;
constexpr ULONG PAG_WRITE = 0x0002;
constexpr ULONG PAG_EXECUTE = 0x0004;
constexpr ULONG PAG_GUARD = 0x0008;
constexpr ULONG PAG_COMMIT = 0x0010;
constexpr ULONG OBJ_TILE = 0x0040;

// Local date and time.
struct DATETIME {
  UCHAR hours;
  UCHAR minutes;
  UCHAR seconds;
  UCHAR hundredths;
  UCHAR day;
  UCHAR month;
  USHORT year;
  SHORT timezone;  // minutes west of UTC
  UCHAR weekday;   // 0 is Sunday
};
using PDATETIME = DATETIME*;

// Exit list.
using PFNEXITLIST = void (*)(ULONG reason);
constexpr ULONG EXLST_ADD = 1;
constexpr ULONG EXLST_REMOVE = 2;
constexpr ULONG EXLST_EXIT = 3;
// Our own, with EXLST_ADD: the procedure touches no window and may run on
// another thread. When a termination signal finds the main thread held in
// a long call, the process still ends after a grace time of two seconds,
// with 128 + the signal's number, and only such procedures run then.
constexpr ULONG EXLST_ANY_THREAD = 0x010000;
constexpr ULONG TC_EXIT = 0;       // reasons passed to an exit-list procedure
constexpr ULONG TC_HARDERROR = 1;
constexpr ULONG TC_TRAP = 2;
constexpr ULONG TC_KILLPROCESS = 3;
constexpr ULONG EXIT_THREAD = 0;
constexpr ULONG EXIT_PROCESS = 1;

// Opens only regular files (through symbolic links too); a device, a FIFO,
// a socket or a folder is refused at once, never waited on.
APIRET DosOpen(PCSZ fileName, PHFILE file, PULONG action, ULONG initialSize, ULONG attribute,
               ULONG openFlags, ULONG openMode, PEAOP2 extendedAttributes);
APIRET DosClose(HFILE file);
APIRET DosRead(HFILE file, PVOID buffer, ULONG length, PULONG bytesRead);
APIRET DosWrite(HFILE file, const void* buffer, ULONG length, PULONG bytesWritten);
APIRET DosQueryFileInfo(HFILE file, ULONG level, PVOID info, ULONG infoSize);
// FIL_OWNERSHIP only: gives the file that owner and group, then those
// access bits; ERROR_ACCESS_DENIED, and the bits untouched, when the caller
// may not give it that owner or group.
APIRET DosSetFileInfo(HFILE file, ULONG level, PVOID info, ULONG infoSize);
// Cuts or extends the file to size bytes.
APIRET DosSetFileSize(HFILE file, ULONG size);
// Writes what was written to the file through to the disk.
APIRET DosResetBuffer(HFILE file);
// Our own: makes the length bytes the whole contents of the regular file
// fileName (a symbolic link's target), created if new, so that the file is
// at every moment all old or all new: the bytes go into a new file in the
// same folder, which then takes the file's place with its owner, group,
// access bits and extended attributes (access control lists among them).
// The file is written over in place instead when a new file could not
// stand for it: it has other names (hard links), its owner, group or one
// of its extended attributes cannot be given to a new file, or the folder
// takes no new file.
// ERROR_ACCESS_DENIED, nothing changed, for anything but a regular file or
// one the caller may not write; ERROR_WRITE_FAULT when the write failed,
// the old contents kept where the file was replaced.
APIRET DosReplaceFile(PCSZ fileName, const void* bytes, ULONG length);
APIRET DosAllocMem(PPVOID block, ULONG size, ULONG flags);
APIRET DosFreeMem(PVOID block);
APIRET DosGetDateTime(PDATETIME dateTime);
// Plays a sine tone of the given frequency (Hz) and length (ms); returns
// once it has played. With no sound device it waits out the duration.
APIRET DosBeep(ULONG frequency, ULONG duration);
// orderCode: the function in the low byte (EXLST_*), the invocation order
// in the next byte, EXLST_ANY_THREAD in the third.
APIRET DosExitList(ULONG orderCode, PFNEXITLIST routine);
[[noreturn]] void DosExit(ULONG action, ULONG result);

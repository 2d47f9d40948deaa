// The user's own folders: home, where settings and data are kept (the XDG
// base folders) and the documents folder. Our own call beside the Control
// Program's; implemented on POSIX (user_folders.cpp).
#pragma once
#include "platform/api/os2_types.h"

constexpr ULONG QUF_HOME = 1;       // $HOME, else the home the password database gives
constexpr ULONG QUF_CONFIG = 2;     // $XDG_CONFIG_HOME, else the home's .config
constexpr ULONG QUF_DATA = 3;       // $XDG_DATA_HOME, else the home's .local/share
constexpr ULONG QUF_DOCUMENTS = 4;  // XDG_DOCUMENTS_DIR of the config's user-dirs.dirs, else the home's Documents

constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;

// Copies the folder's absolute path (no trailing slash) with its NUL into
// buffer. A variable that is empty or names a relative path counts as unset.
// ERROR_PATH_NOT_FOUND when there is no home at all, ERROR_BUFFER_OVERFLOW
// when the path does not fit, ERROR_INVALID_PARAMETER for an unknown folder.
// The folder may not exist yet.
APIRET DosQueryUserFolder(ULONG folder, PSZ buffer, ULONG bufferLength);

// Settings files: the small files the program keeps for the user in these
// folders. Only a regular file is read, opened without waiting (a FIFO or
// device in its place is never opened), and only when it is at most
// bufferLength bytes: its bytes go to buffer, their number to bytesRead.
// ERROR_FILE_NOT_FOUND when nothing has that name, ERROR_BUFFER_OVERFLOW
// when the file is larger, ERROR_ACCESS_DENIED when it is no regular file
// or cannot be read; in each case the file stays as it is and *bytesRead is 0.
APIRET DosReadSettingsFile(PCSZ fileName, PVOID buffer, ULONG bufferLength, PULONG bytesRead);

// Whether the bytes of an existing settings file read as one the caller
// wrote (a file of its own kind), so that it may be replaced.
using PFNISSETTINGS = BOOL (*)(PCSZ bytes, ULONG length);

// Replaces a settings file as DosReplaceFile does (all old or all new), if
// fileName names nothing yet, or a regular file of the user's own with no
// other name (hard link), of at most largestOld bytes, that isOwn accepts;
// a symbolic link to such a file is written through and stays. Anything
// else (a FIFO, a device, a folder, a link to another kind of file, a file
// too large, of another user's or that isOwn refuses) is left as it is:
// ERROR_ACCESS_DENIED. Missing folders are made, for the user only.
APIRET DosReplaceSettingsFile(PCSZ fileName, const void* bytes, ULONG length, ULONG largestOld, PFNISSETTINGS isOwn);

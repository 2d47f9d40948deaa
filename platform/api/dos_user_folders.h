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

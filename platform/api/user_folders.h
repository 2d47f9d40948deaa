// Control Program: the folders where a program keeps what it remembers for
// its user (user_folders.cpp).
#pragma once
#include "platform/api/os2_types.h"

// The user's data folder: $XDG_DATA_HOME when it is an absolute path, else
// .local/share in the user's home ($HOME, when it is absolute). The folder
// need not exist yet. ERROR_PATH_NOT_FOUND when neither names one,
// ERROR_BUFFER_OVERFLOW when the path does not fit the buffer (bytes with
// the NUL).
constexpr APIRET ERROR_BUFFER_OVERFLOW = 111;
APIRET DosQueryUserDataFolder(PSZ buffer, ULONG bufferSize);

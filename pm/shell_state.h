// The front end's program-wide state: the window-system handles, whether
// help is available, and the program and untitled names. Set during
// start-up and read by every part of the front end.
#pragma once
#include "platform/api/os2_types.h"

constexpr LONG APP_NAME_SIZE = 60;       // bytes with the NUL
constexpr LONG UNTITLED_NAME_SIZE = 50;  // bytes with the NUL

struct ShellState {
  HAB anchorBlock;                      // from WinInitialize
  HMQ messageQueue;                     // from WinCreateMsgQueue
  HWND frameWindow;                     // the main frame; 0 until it exists
  HWND clientWindow;                    // the main client; 0 until it exists
  HWND helpInstance;                    // 0 when there is none
  ULONG helpAvailable;                  // 1 once help is set up for the frame, else 0
  char appName[APP_NAME_SIZE];          // STR_APP_NAME, also the client class name
  char untitledName[UNTITLED_NAME_SIZE];  // STR_UNTITLED, the title while no profile is current
};

// The program's one shell state, all zero until start-up fills it.
extern ShellState shellState;

// The window system and main window for the front end's tests.
#include "pm_test_support.h"

#include <cstring>

#include "platform/testing/testing.h"
#include "pm/main_window.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace pmtests {
namespace {

// Starts the window system and the main window for tests, and runs dialogs under a procedure that
// lets a test act on them. Both set-up functions keep their handles in shellState, so repeated
// calls reuse them. run_dialog stores the test's callback here because a window procedure cannot
// carry one; test_dialog_proc calls it at WM_INITDLG and then ends the dialog.
std::function<void(HWND)> dialogInit;

MRESULT test_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_INITDLG) {
    if (dialogInit) dialogInit(dialog);
    WinDismissDlg(dialog, DID_OK);
    return MRFROMLONG(0);
  }
  return WinDefDlgProc(dialog, msg, mp1, mp2);
}

}  // namespace

void use_window_system() {
  // A zero anchor block means not yet started; later calls only reset the recording.
  if (shellState.anchorBlock == 0) {
    shellState.anchorBlock = WinInitialize(0);
    shellState.messageQueue = WinCreateMsgQueue(shellState.anchorBlock, 0);
  }
  pmtest::reset();
  pmtest::start_recording();
}

void use_main_window() {
  use_window_system();
  if (shellState.frameWindow != 0) return;
  // The loaded name doubles as the window class name, so it must be in place before registration
  // and creation.
  WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_APP_NAME, APP_NAME_SIZE, shellState.appName);
  WinLoadString(shellState.anchorBlock, NULLHANDLE, STR_UNTITLED, UNTITLED_NAME_SIZE,
                shellState.untitledName);
  WinRegisterClass(shellState.anchorBlock, shellState.appName, main_window_proc,
                   CS_SIZEREDRAW | CS_CLIPCHILDREN, 0);
  ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                FCF_MAXBUTTON | FCF_ICON | FCF_SHELLPOSITION | FCF_TASKLIST;
  shellState.frameWindow = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, shellState.appName,
                                              nullptr, WS_VISIBLE, NULLHANDLE, ID_MAIN_WINDOW,
                                              &shellState.clientWindow);
  pmtest::process_pending();  // its first paint is no part of any test
  pmtest::clear_effects();
}

ULONG run_dialog(USHORT dialogId, std::function<void(HWND dialog)> onInit, HWND owner) {
  dialogInit = std::move(onInit);
  pmtest::when_modal([](HWND) {});  // the dialog has ended itself by then
  ULONG result = WinDlgBox(HWND_DESKTOP, owner, test_dialog_proc, NULLHANDLE, dialogId, nullptr);
  // The callback may refer to the caller's locals, so it must not outlive this call.
  dialogInit = nullptr;
  return result;
}

}  // namespace pmtests

// The help manager's stand-in for the front end's tests.
#include "help_stand_in.h"

#include "pm/shell_state.h"

namespace pmtests {
namespace {

// Creates a window whose client takes the place of the help instance, records the panel number
// from each HM_DISPLAY_HELP and answers 0, which counts as shown.
constexpr char STAND_IN_CLASS[] = "TestHelpStandIn";

std::vector<USHORT> panelsAsked;

MRESULT stand_in_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg != HM_DISPLAY_HELP) return WinDefWindowProc(window, msg, mp1, mp2);
  panelsAsked.push_back(SHORT1FROMMP(mp1));
  return MRFROMLONG(0);
}

}  // namespace

HelpStandIn::HelpStandIn() {
  // The list outlives each object, so panels noted by an earlier one are dropped here.
  panelsAsked.clear();
  WinRegisterClass(shellState.anchorBlock, STAND_IN_CLASS, stand_in_proc, 0, 0);
  ULONG flags = 0;
  WinCreateStdWindow(HWND_DESKTOP, 0, &flags, STAND_IN_CLASS, nullptr, 0, NULLHANDLE, 0,
                     &shellState.helpInstance);
  shellState.helpAvailable = 1;
}

HelpStandIn::~HelpStandIn() {
  // helpInstance is the client; destroying its parent frame removes both.
  WinDestroyWindow(WinQueryWindow(shellState.helpInstance, QW_PARENT));
  shellState.helpInstance = 0;
  shellState.helpAvailable = 0;
}

const std::vector<USHORT>& HelpStandIn::panels() const { return panelsAsked; }

}  // namespace pmtests

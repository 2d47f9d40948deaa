// A stand-in for the help manager in the front end's tests: a window that
// takes the help instance's place in shellState and notes each panel that
// is asked for.
#pragma once
#include <vector>

#include "platform/api/os2.h"

namespace pmtests {

class HelpStandIn {
 public:
  // Makes help available through the stand-in.
  HelpStandIn();
  // Puts back no help instance and no help.
  ~HelpStandIn();
  HelpStandIn(const HelpStandIn&) = delete;
  HelpStandIn& operator=(const HelpStandIn&) = delete;

  // The panels asked for with HM_DISPLAY_HELP, in order.
  const std::vector<USHORT>& panels() const;
};

}  // namespace pmtests

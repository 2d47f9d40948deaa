// The test seam's answer to a message box: presses the box's button as a
// user would.
#include <QPushButton>
#include <cstdio>

#include "platform/qt/controls/message_box_internal.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace pmtest {

void answer_message_box(ULONG mbid) {
  when_modal([mbid](HWND modal) {
    if (QPushButton* button = mb_button(modal, mbid)) {
      button->click();
      return;
    }
    // No such button, or no message box: end the modal window with an
    // error result so that the test sees it instead of hanging.
    std::fprintf(stderr, "answer_message_box: window %u has no button for result %u\n",
                 static_cast<unsigned>(modal), static_cast<unsigned>(mbid));
    mq_end_modal(modal, MBID_ERROR);
  });
}

}  // namespace pmtest

// For the practice-core tests that show message boxes: the window system
// started once for the whole test program, effects recorded, and a frame
// window to own the boxes.
#pragma once
#include <gtest/gtest.h>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"

// Starts the window system the first time; it then stays up.
inline HAB test_anchor_block() {
  static const HAB anchorBlock = WinInitialize(0);
  static const HMQ queue = WinCreateMsgQueue(anchorBlock, 0);
  (void)queue;
  return anchorBlock;
}

// A client window of a frame, made once, to own message boxes.
inline HWND test_owner_window() {
  static const HWND client = [] {
    WinRegisterClass(test_anchor_block(), "TestOwner", WinDefWindowProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    HWND frameClient = NULLHANDLE;
    WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "TestOwner", "Owner", 0, NULLHANDLE, 0, &frameClient);
    return frameClient;
  }();
  return client;
}

// Records beeps, alarms and message boxes instead of playing them; the seam
// is back to its initial state after each test.
class RecordingTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(test_anchor_block(), NULLHANDLE);
    pmtest::reset();
    pmtest::start_recording();
  }
  void TearDown() override { pmtest::reset(); }
};

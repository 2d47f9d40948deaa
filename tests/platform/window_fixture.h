// A fixture for the window-service tests: an anchor block and a queue in
// test mode, a client class whose procedure logs every message it gets,
// and helpers to make a main window and read the log.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "tests/platform/test_module.h"

struct LoggedMessage {
  HWND window;
  ULONG msg;
  ULONG mp1;
  ULONG mp2;
};

class WindowTest : public ::testing::Test {
 protected:
  static constexpr const char* CLIENT_CLASS = "TestClient";
  static constexpr ULONG MAIN_FLAGS = FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER | FCF_MINBUTTON |
                                      FCF_MAXBUTTON | FCF_ICON | FCF_SHELLPOSITION | FCF_TASKLIST;

  void SetUp() override {
    pmtest::reset();
    pmtest::start_recording();
    log().clear();
    handler() = nullptr;
    anchorBlock = WinInitialize(0);
    messageQueue = WinCreateMsgQueue(anchorBlock, 0);
    ASSERT_NE(messageQueue, NULLHANDLE);
    ASSERT_TRUE(WinRegisterClass(anchorBlock, CLIENT_CLASS, logging_proc, CS_SIZEREDRAW, 0));
  }

  void TearDown() override {
    WinDestroyMsgQueue(messageQueue);
    WinTerminate(anchorBlock);
    pmtest::reset();
  }

  // A visible main window with the test menu; its client gets the focus.
  HWND make_main_window(ULONG flags = MAIN_FLAGS) {
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, CLIENT_CLASS, nullptr, WS_VISIBLE, NULLHANDLE,
                                    TEST_MENU_FRAME, &client);
    pmtest::process_pending();
    WinSetFocus(HWND_DESKTOP, client);
    pmtest::process_pending();
    log().clear();
    pmtest::clear_effects();
    return frame;
  }

  // The messages of these numbers in the log, in order.
  static std::vector<LoggedMessage> logged(std::vector<ULONG> msgs) {
    std::vector<LoggedMessage> out;
    for (const LoggedMessage& m : log())
      for (ULONG wanted : msgs)
        if (m.msg == wanted) out.push_back(m);
    return out;
  }

  // The client's own handling, tried before the log's default; return true
  // when handled, with the result in result.
  using Handler = std::function<bool(HWND, ULONG, MPARAM, MPARAM, MRESULT& result)>;
  static Handler& handler() {
    static Handler current;
    return current;
  }
  static std::vector<LoggedMessage>& log() {
    static std::vector<LoggedMessage> messages;
    return messages;
  }

  static MRESULT logging_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
    log().push_back({window, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    MRESULT result = nullptr;
    if (handler() && handler()(window, msg, mp1, mp2, result)) return result;
    if (msg == WM_PAINT) {
      WinEndPaint(WinBeginPaint(window, NULLHANDLE, nullptr));
      return nullptr;
    }
    return WinDefWindowProc(window, msg, mp1, mp2);
  }

  HAB anchorBlock = NULLHANDLE;
  HMQ messageQueue = NULLHANDLE;
  HWND client = NULLHANDLE;
};

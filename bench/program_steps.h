// The steps of the real program that every benchmark of its main window
// takes first, as a student does: the product information shown, closed
// with Enter, and the main window shown and idle.
#pragma once
#include "bench/x_watcher.h"

// Call after forget_windows and starting the program. The main window, or
// 0 when either window did not come within waitLimitMs.
inline xcb_window_t past_product_information(XWatcher& x, int waitLimitMs, int settleMs) {
  if (x.wait_first_pixels_of_new_window(waitLimitMs) == 0) return 0;  // the product information
  x.settle(settleMs);
  x.forget_windows();
  x.press(XWatcher::KEY_RETURN);
  xcb_window_t main = 0;
  if (x.wait_first_pixels_of_new_window(waitLimitMs, &main) == 0) return 0;
  x.settle(settleMs);
  return main;
}

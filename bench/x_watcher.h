// Watching an X display from the benchmark's own process: new top-level
// windows (CreateNotify on the root), the first pixels drawn into them once
// they are mapped (the DAMAGE extension), and key strokes sent in-process
// (XTEST), so that no helper process costs time on either side of a ratio.
// Only a mapped window's pixels count: those are pixels a person can see,
// and Qt's own windows that never map (its client leader, its clipboard
// window) can never stand in for the window being timed.
#pragma once
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
#include <poll.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

inline std::int64_t monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

inline double ms_between(std::int64_t from, std::int64_t to) { return double(to - from) / 1e6; }

class XWatcher {
 public:
  // Keysyms of the keys the benchmarks press.
  static constexpr xcb_keysym_t KEY_RETURN = 0xff0d;
  static constexpr xcb_keysym_t KEY_SPACE = 0x0020;
  static constexpr xcb_keysym_t KEY_ALT = 0xffe9;
  static constexpr xcb_keysym_t KEY_S = 0x0073;

  // False when the display or one of the extensions is missing.
  bool connect() {
    connection_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection_)) return false;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
    if (damage == nullptr || !damage->present || test == nullptr || !test->present) return false;
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    load_keyboard();
    xcb_aux_sync();
    return true;
  }

  ~XWatcher() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
  }

  // From now on only windows mapped after this call count as new.
  void forget_windows() {
    drain(0);
    for (auto& [window, watched] : windows_) watched.old = true;
  }

  // Waits for the first pixels drawn into a top-level window mapped since
  // forget_windows (a program may have made the window hidden long before);
  // the moment they came (monotonic ns), 0 after the limit.
  std::int64_t wait_first_pixels_of_new_window(int limitMs, xcb_window_t* which = nullptr) {
    return wait_for([&](xcb_window_t window, const Watched& watched) {
      if (watched.old || !watched.mapped) return false;
      if (which != nullptr) *which = window;
      return true;
    }, limitMs);
  }

  // Waits for pixels drawn into this window after the call.
  std::int64_t wait_pixels_in(xcb_window_t window, int limitMs) {
    drain(0);
    auto found = windows_.find(window);
    if (found == windows_.end()) return 0;
    found->second.drawn = false;
    xcb_damage_subtract(connection_, found->second.damage, XCB_NONE, XCB_NONE);
    xcb_aux_sync();
    return wait_for([window](xcb_window_t drawn, const Watched&) { return drawn == window; }, limitMs);
  }

  // Lets events come and go for a while: the programs settle.
  void settle(int ms) { drain(ms); }

  // Presses and releases a key, with Alt held when asked; sent and flushed
  // at once. The moment the press was sent.
  std::int64_t press(xcb_keysym_t key, bool withAlt = false) {
    const xcb_keycode_t code = keycode(key), alt = keycode(KEY_ALT);
    if (withAlt) fake(XCB_KEY_PRESS, alt);
    fake(XCB_KEY_PRESS, code);
    const std::int64_t sent = monotonic_ns();
    xcb_flush(connection_);
    fake(XCB_KEY_RELEASE, code);
    if (withAlt) fake(XCB_KEY_RELEASE, alt);
    xcb_flush(connection_);
    return sent;
  }

 private:
  struct Watched {
    xcb_damage_damage_t damage = 0;
    bool old = false;     // mapped before forget_windows
    bool mapped = false;  // MapNotify came
    bool drawn = false;   // pixels came since the damage was made or cleared
  };

  void xcb_aux_sync() { free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

  void fake(uint8_t type, xcb_keycode_t code) {
    xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }

  void load_keyboard() {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    firstKeycode_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr);
    if (reply == nullptr) return;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    for (int code = 0; code < count; ++code)
      for (int column = 0; column < reply->keysyms_per_keycode; ++column) {
        xcb_keysym_t sym = syms[code * reply->keysyms_per_keycode + column];
        if (sym != 0 && !keycodes_.count(sym)) keycodes_[sym] = xcb_keycode_t(firstKeycode_ + code);
      }
    free(reply);
  }

  xcb_keycode_t keycode(xcb_keysym_t key) {
    auto found = keycodes_.find(key);
    return found == keycodes_.end() ? 0 : found->second;
  }

  // A new child of the root gets a damage record before anything can be
  // drawn into it: windows are created long before they are mapped.
  void handle(xcb_generic_event_t* event, std::vector<xcb_window_t>& drawn) {
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent != root_) return;
      Watched watched;
      watched.damage = xcb_generate_id(connection_);
      xcb_damage_create(connection_, watched.damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
      windows_[created->window] = watched;
      xcb_flush(connection_);
    } else if (type == XCB_MAP_NOTIFY) {
      auto found = windows_.find(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
      if (found != windows_.end()) found->second = Watched{found->second.damage, false, true, false};
    } else if (type == XCB_UNMAP_NOTIFY) {
      auto found = windows_.find(reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window);
      if (found != windows_.end()) found->second.mapped = false;
    } else if (type == XCB_DESTROY_NOTIFY) {
      windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
    } else if (type == damageEvent_) {
      auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      auto found = windows_.find(damaged->drawable);
      if (found == windows_.end() || found->second.drawn) return;
      if (!found->second.mapped) {  // nothing to see yet: wait for the next pixels
        xcb_damage_subtract(connection_, found->second.damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
        return;
      }
      found->second.drawn = true;
      drawn.push_back(damaged->drawable);
    }
  }

  template <typename Wanted>
  std::int64_t wait_for(Wanted wanted, int limitMs) {
    const std::int64_t deadline = monotonic_ns() + std::int64_t(limitMs) * 1000000;
    for (;;) {
      std::vector<xcb_window_t> drawn;
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        const std::int64_t now = monotonic_ns();
        handle(event, drawn);
        free(event);
        for (xcb_window_t window : drawn)
          if (wanted(window, windows_[window])) return now;
        drawn.clear();
      }
      const std::int64_t left = deadline - monotonic_ns();
      if (left <= 0 || xcb_connection_has_error(connection_)) return 0;
      pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
      poll(&fd, 1, int(left / 1000000) + 1);
    }
  }

  void drain(int ms) {
    wait_for([](xcb_window_t, const Watched&) { return false; }, ms);
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = 0;
  uint8_t damageEvent_ = 0;
  xcb_keycode_t firstKeycode_ = 0;
  std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
  std::map<xcb_window_t, Watched> windows_;
};

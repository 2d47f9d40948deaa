// The window table and the message queue shared by the window-service
// families (queue_windows.cpp owns them). Qt types may appear here: this
// header is for platform/*.cpp only, never for the program.
#pragma once
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/os2.h"

enum class WindowKind {
  Desktop,
  Frame,       // a standard frame or a dialog frame
  Client,      // a frame's client, painted by its procedure into backing
  TitleBar,
  SysMenu,
  Menu,        // an action bar or a pull-down
  Button,      // push button, check box
  EntryField,
  Static,      // text or icon
  MessageBox,
  Other,
};

struct WindowRecord {
  HWND handle = 0;
  WindowKind kind = WindowKind::Other;
  HWND parent = 0;
  HWND owner = 0;
  ULONG id = 0;
  ULONG style = 0;              // WS_* with the class's own style bits
  PFNWP procedure = nullptr;    // the program's procedure, or the platform's for its own windows
  std::string className;
  ULONG classStyle = 0;         // CS_*
  std::string text;             // window text, code page 437
  QPointer<QWidget> widget;     // what shows the window; top-level for frames and boxes

  // Painting: a client keeps a backing image that paints draw into.
  bool invalid = false;         // a WM_PAINT is due
  QImage backing;               // the client's pixels, its size, top row first

  // Modal windows (dialogs, message boxes, file dialogs).
  bool dismissed = false;
  ULONG result = 0;

  // State of the family that made the window (dialog, menu, control ...).
  std::shared_ptr<void> data;
};

// The record of a window, null when there is none.
WindowRecord* win_record(HWND window);
// Adds a record to the table and gives it its handle.
HWND win_add(std::unique_ptr<WindowRecord> record);
// The window a widget shows, 0 when none.
HWND win_from_widget(const QWidget* widget);
// Children in creation order.
std::vector<HWND> win_children(HWND parent);

// Shows what was painted into a client's backing image on screen.
void win_show_backing(HWND client);

// Queue.
void mq_post(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2);
// Runs the get-and-dispatch loop of a modal window until it is dismissed:
// disables the owner's top-level window meanwhile, lets the test seam act,
// and returns the modal window's result.
ULONG mq_run_modal(HWND modal, HWND owner);

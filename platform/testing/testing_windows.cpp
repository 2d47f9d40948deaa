// The test seam's view of windows: what a window shows (a client's canvas,
// else a grab of its widget), the native title, whether it is shown,
// the functions the window manager is allowed, a control's text and the
// focus window.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include "platform/testing/testing.h"
#include "platform/qt/window_internal.h"

namespace pmtest {

// An unknown window, or one with neither a canvas nor a widget, gives the default Pixels, so a
// caller must allow for an empty result. A client whose canvas is still null falls back to the
// widget grab.
Pixels window_pixels(HWND window) {
  Pixels pixels;
  WindowRecord* record = win_record(window);
  if (record == nullptr) return pixels;
  QImage image;
  if (record->kind == WindowKind::Client && !record->canvas.isNull()) image = record->canvas.toImage();
  else if (record->widget) image = record->widget->grab().toImage();
  if (image.isNull()) return pixels;
  // Reading pixels below relies on one known format: RGB32 has no transparency and its top byte is
  // 0xFF, which the mask removes to leave 0xRRGGBB.
  image = image.convertToFormat(QImage::Format_RGB32);
  pixels.width = image.width();
  pixels.height = image.height();
  // The width is widened first so that the product is not computed in int.
  pixels.rgb.reserve(std::size_t(pixels.width) * pixels.height);
  // Rows go top to bottom, so pixel (x, y) lands at y * width + x: in an image 4 wide, (1, 2) is
  // element 9.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
  return pixels;
}

std::string native_title(HWND frame) {
  WindowRecord* record = win_record(frame);
  if (record == nullptr || !record->widget) return {};
  QWidget* top = record->widget->window();
  // A top-level widget has a QWindow only once its native window has been made; before that the
  // title set on the widget is the only one.
  QString title = top->windowHandle() ? top->windowHandle()->title() : top->windowTitle();
  return title.toStdString();
}

bool is_shown(HWND window) {
  WindowRecord* record = win_record(window);
  // Qt counts a covered or minimised window as visible, but not a child whose parent is hidden.
  return record != nullptr && record->widget && record->widget->isVisible();
}

WindowFunctions window_functions(HWND frame) {
  WindowFunctions functions;
  WindowRecord* record = win_record(frame);
  if (record == nullptr || !record->widget) return functions;
  const QWidget* top = record->widget->window();
  Qt::WindowFlags flags = top->windowFlags();
  functions.move = (flags & Qt::WindowTitleHint) && !(flags & Qt::FramelessWindowHint);
  functions.close = flags.testFlag(Qt::WindowCloseButtonHint);
  functions.minimize = flags.testFlag(Qt::WindowMinimizeButtonHint);
  functions.maximize = flags.testFlag(Qt::WindowMaximizeButtonHint);
  // Equal limits fix the size: 300x200 for both gives false, while a difference in width or height
  // alone gives true.
  functions.resize = top->minimumSize() != top->maximumSize();
  return functions;
}

// Empty text can also mean a missing control or a widget of none of these classes. Button texts
// and box titles keep their mnemonic ampersand, as in "&Help".
std::string control_text(HWND dialog, ULONG id) {
  WindowRecord* record = win_record(WinWindowFromID(dialog, id));
  if (record == nullptr || !record->widget) return {};
  QWidget* widget = record->widget;
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text().toStdString();
  if (auto* entry = qobject_cast<QLineEdit*>(widget)) return entry->text().toStdString();
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->title().toStdString();
  return {};
}

HWND focus_window() { return WinQueryFocus(HWND_DESKTOP); }

}  // namespace pmtest

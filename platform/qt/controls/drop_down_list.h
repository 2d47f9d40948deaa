// The drop-down list control (WC_COMBOBOX, CBS_DROPDOWNLIST) on Qt's combo
// box. Qt types may appear here: this header is for platform/*.cpp only.
#pragma once
#include <QWidget>

#include "platform/api/resource_formats.h"
#include "platform/qt/windows/window_internal.h"

// Builds the control's widget in its dialog's widget and gives record its
// procedure.
QWidget* drop_down_build(const DialogItemTemplate& item, QWidget* dialogWidget, WindowRecord& record);
// The height that shows the chosen item whole in the control's font; 0 for
// another control.
int drop_down_line_height(const QWidget* widget);

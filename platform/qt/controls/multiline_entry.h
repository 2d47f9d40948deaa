// The multi-line entry control (WC_MLE) on Qt's plain text editor. Qt types
// may appear here: this header is for platform/*.cpp only.
#pragma once
#include <QWidget>

#include "platform/api/resource_formats.h"
#include "platform/qt/windows/window_internal.h"

// Builds the control's widget in its dialog's widget and gives record its
// procedure and text handling.
QWidget* mle_build(const DialogItemTemplate& item, QWidget* dialogWidget, WindowRecord& record);
// The height that shows one line of the control's font inside its border.
int mle_line_height(const QWidget* widget);

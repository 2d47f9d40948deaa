// The message catalogue: every error the program reports, and its one
// question, is a numbered text of the message table (MSG_* in
// resources/ids.h), shown by show_message in a modal box without a title.
#pragma once
#include "platform/api/os2_types.h"
#include "resources/ids.h"

// Loads the text of id, sounds the error alarm when alarm is nonzero, and
// shows the text in a message box of the given style owned by owner.
// Returns the MBID_* of the button pressed. An id without text sounds the
// alarm whatever alarm says and returns MBID_ERROR without a box.
ULONG show_message(HWND owner, MessageId id, ULONG style, BOOL alarm);

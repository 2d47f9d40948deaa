// The word on display and the answer typed for it: painting the main
// window's client, the space bar that opens the answer dialog, and that
// dialog's procedure.
#pragma once
#include "platform/api/os2_types.h"
#include "platform/api/win_frame.h"

constexpr LONG WORD_FONT_LCID = 3;        // local identifier of the word's font
constexpr SHORT WORD_SIZE_DECIPOINTS = 300;  // 30 points, both ways
constexpr LONG ANSWER_SIZE = 50;          // bytes with the NUL
constexpr ULONG WRONG_ANSWER_FREQUENCY = 500;  // Hz
constexpr ULONG WRONG_ANSWER_DURATION = 500;   // ms

// WM_PAINT of the main client: the prompt and the current word, or nothing
// while no word is current.
void paint_word(HWND client);

// WM_QUERYTRACKINFO of the main frame, which its client answers: the
// least frame size at which a word of 14 letters and the prompt line
// below it both fit without touching. TRUE.
MRESULT limit_frame_size(HWND client, PTRACKINFO track);

// WM_CHAR of the main client: the space bar, pressed while a word is shown,
// hides the word and asks for it; every other key stroke does nothing.
void ask_for_answer(HWND client, MPARAM mp1, MPARAM mp2);

// The answer-entry dialog: dismissed with 1 when the answer is accepted
// (the word itself, or Esc), with 0 when it is not.
MRESULT entry_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Creates the outline font of the face under the local identifier.
LONG create_word_font(HPS ps, LONG lcid, const char* faceName);

// Sets the character box to width by height decipoints at the device's
// resolution.
BOOL set_char_box_points(HPS ps, SHORT width, SHORT height);

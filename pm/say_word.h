// The word said aloud: once when it is shown, again when it comes back
// after a wrong answer, silenced by the space bar. Nothing happens unless
// the teacher has turned it on in the Voice dialog.
#pragma once
#include "platform/api/os2_types.h"

// Gives the speech service the kept voice and speed when the words are to
// be said, and tells whether a voice can be had; the first time the words
// are to be said and none can be, a message says why, once a run of the
// program. Called at Start and when the Voice dialog is accepted.
void prepare_voice(HWND owner);
// The word now on display is to be said when it is next painted.
void say_word_when_shown();
// Called once the word has been painted: says it if it is due.
void say_word_if_due(const char* word);
// Silences the word at once (the space bar).
void stop_saying_word();

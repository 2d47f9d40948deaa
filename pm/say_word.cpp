// When the word on display is said: a word drawn or shown again after a
// wrong answer is due, and is said at its first paint after that, so that
// the sound follows its first pixels; repaints say nothing more.
#include "pm/say_word.h"

#include <cstdio>

#include "core/voice_choice.h"
#include "platform/api/speech.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_resource.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

constexpr LONG MESSAGE_TEXT_SIZE = 60;  // bytes with the NUL of the message's format

bool wordDue = false;        // the word on display waits to be said
bool voiceReady = false;     // a voice was found when the words were last turned on
bool noVoiceTold = false;    // the teacher has been told once why none can be had

void tell_no_voice(HWND owner, const char* reason) {
  if (noVoiceTold) return;
  noVoiceTold = true;
  char format[MESSAGE_TEXT_SIZE];
  if (WinLoadMessage(shellState.anchorBlock, NULLHANDLE, MSG_NO_VOICE, MESSAGE_TEXT_SIZE, format) == 0) return;
  char text[MESSAGE_TEXT_SIZE + SPK_MAXREASON];
  std::snprintf(text, sizeof text, format, reason);
  WinMessageBox(HWND_DESKTOP, owner, text, nullptr, MESSAGE_BOX_ID, MB_OK | MB_INFORMATION);
}

}  // namespace

void prepare_voice(HWND owner) {
  voiceReady = false;
  if (!voiceChoice.sayWords) return;  // speech off: the library is never loaded
  char reason[SPK_MAXREASON] = "";
  if (!SpkQueryStatus(reason, sizeof reason)) {
    tell_no_voice(owner, reason);
    return;
  }
  if (voiceChoice.voiceId.empty() || SpkSetVoice(voiceChoice.voiceId.c_str()) != NO_ERROR) {
    SPKVOICE first = {};
    ULONG count = 0;
    if (SpkQueryVoices(&first, 1, &count) == NO_ERROR && count > 0) SpkSetVoice(first.szId);
  }
  SpkSetSpeed(voiceChoice.speed);
  voiceReady = true;
}

void say_word_when_shown() { wordDue = voiceChoice.sayWords && voiceReady; }

void say_word_if_due(const char* word) {
  if (!wordDue) return;
  wordDue = false;
  if (voiceChoice.sayWords && voiceReady && word[0] != '\0') SpkSpeak(word);
}

void stop_saying_word() {
  wordDue = false;
  if (voiceReady) SpkStop();
}

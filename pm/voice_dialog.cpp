// The Voice dialog's procedure: the kept choice shown, the installed voices
// offered, Try it to hear them, OK to keep the choice, Esc to change
// nothing. Where no voice can be loaded the choice is unavailable and a
// line says why.
#include "pm/voice_dialog.h"

#include <string>
#include <vector>

#include "core/voice_choice.h"
#include "core/message_catalogue.h"
#include "platform/api/speech.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_queue.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/say_word.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

constexpr char SAMPLE_WORD[] = "Elephant";
// The speed list's items, in SPK_SPEED_* order.
constexpr const char* SPEED_ITEMS[] = {"Normal", "Slow"};
// What cannot be used without a voice.
constexpr USHORT VOICE_CONTROLS[] = {ID_SAY_WORDS, ID_VOICE_LABEL, ID_VOICE_LIST, ID_SPEED_LABEL, ID_SPEED_LIST,
                                     ID_TRY_VOICE};

std::vector<SPKVOICE> offered;  // the voices in the list, in its order

MRESULT send(HWND dialog, USHORT id, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinSendDlgItemMsg(dialog, id, msg, mp1, mp2);
}

void select_item(HWND dialog, USHORT id, SHORT index) {
  send(dialog, id, LM_SELECTITEM, MPFROMSHORT(index), MPFROMLONG(TRUE));
}

SHORT selected_item(HWND dialog, USHORT id) {
  return SHORT(SHORT1FROMMR(send(dialog, id, LM_QUERYSELECTION, MPVOID, MPVOID)));
}

void fill_voices(HWND dialog) {
  ULONG count = 0;
  SpkQueryVoices(nullptr, 0, &count);
  offered.assign(count, SPKVOICE{});
  if (count > 0 && SpkQueryVoices(offered.data(), count, &count) != NO_ERROR) count = 0;
  offered.resize(count);
  SHORT chosen = 0;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    send(dialog, ID_VOICE_LIST, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(offered[i].szName));
    if (voiceChoice.voiceId == offered[i].szId) chosen = SHORT(i);
  }
  if (!offered.empty()) select_item(dialog, ID_VOICE_LIST, chosen);
}

void show_choice(HWND dialog) {
  for (const char* item : SPEED_ITEMS) send(dialog, ID_SPEED_LIST, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(item));
  select_item(dialog, ID_SPEED_LIST, SHORT(voiceChoice.speed == SPK_SPEED_SLOW ? SPK_SPEED_SLOW : SPK_SPEED_NORMAL));
  char reason[SPK_MAXREASON] = "";
  if (SpkQueryStatus(reason, sizeof reason)) {
    fill_voices(dialog);
    send(dialog, ID_SAY_WORDS, BM_SETCHECK, MPFROMSHORT(voiceChoice.sayWords ? 1 : 0), MPVOID);
    return;
  }
  WinSetDlgItemText(dialog, ID_VOICE_PROBLEM, reason);
  for (USHORT id : VOICE_CONTROLS) WinEnableWindow(WinWindowFromID(dialog, id), FALSE);
}

// The voice and speed the dialog shows, given to the speech service.
void use_shown_voice(HWND dialog) {
  const SHORT voice = selected_item(dialog, ID_VOICE_LIST);
  if (voice >= 0 && std::size_t(voice) < offered.size()) SpkSetVoice(offered[std::size_t(voice)].szId);
  const SHORT speed = selected_item(dialog, ID_SPEED_LIST);
  SpkSetSpeed(speed == SHORT(SPK_SPEED_SLOW) ? SPK_SPEED_SLOW : SPK_SPEED_NORMAL);
}

void keep_choice(HWND dialog) {
  SpkStop();
  if (!offered.empty()) {
    voiceChoice.sayWords = SHORT1FROMMR(send(dialog, ID_SAY_WORDS, BM_QUERYCHECK, MPVOID, MPVOID)) != 0;
    const SHORT voice = selected_item(dialog, ID_VOICE_LIST);
    if (voice >= 0 && std::size_t(voice) < offered.size()) voiceChoice.voiceId = offered[std::size_t(voice)].szId;
    voiceChoice.speed = selected_item(dialog, ID_SPEED_LIST) == SHORT(SPK_SPEED_SLOW) ? SPK_SPEED_SLOW
                                                                                      : SPK_SPEED_NORMAL;
    if (!store_voice_choice()) show_message(dialog, MSG_VOICE_NOT_KEPT, MB_OK | MB_ERROR, FALSE);
    prepare_voice(dialog);
  }
  WinDismissDlg(dialog, 1);
}

// Esc: what Try it gave the speech service goes back to the kept choice.
void leave_choice(HWND dialog) {
  if (!offered.empty()) {
    SpkStop();
    prepare_voice(dialog);
  }
  WinDismissDlg(dialog, 1);
}

}  // namespace

MRESULT voice_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      offered.clear();
      show_choice(dialog);
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case ID_TRY_VOICE:
          use_shown_voice(dialog);
          SpkSpeak(SAMPLE_WORD);
          break;
        case DID_OK:
          keep_choice(dialog);
          break;
        case DID_CANCEL:  // the Esc button and the Esc key
          leave_choice(dialog);
          break;
      }
      return MRFROMLONG(0);
    case WM_HELP:  // the Help button and F1
      show_dialog_help(dialog);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

void run_voice_dialog() {
  WinDlgBox(HWND_DESKTOP, shellState.frameWindow, voice_dialog_proc, NULLHANDLE, DLG_VOICE, nullptr);
}

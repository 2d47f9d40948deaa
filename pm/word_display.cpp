// The word on display and the answer typed for it.
#include "pm/word_display.h"

#include <algorithm>
#include <cstring>

#include "core/practice_run.h"
#include "platform/api/dos_api.h"
#include "platform/api/gpi.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_frame.h"
#include "platform/api/win_queue.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/say_word.h"
#include "resources/ids.h"

namespace {

constexpr char PROMPT[] = "Press the space bar to spell.";
constexpr LONG PROMPT_LENGTH = sizeof PROMPT - 1;  // 29 characters
constexpr POINTL PROMPT_AT = {0, 10};
constexpr char WORD_FACE[] = "Tms Rmn";
constexpr ULONG WORD_PLACEMENT = DT_CENTER | DT_VCENTER;
// The longest word of the word files, in the widest lower-case letter: the
// client is never narrower than it.
constexpr char WIDEST_WORD[] = "mmmmmmmmmmmmmm";  // 14 letters
constexpr LONG TEXT_MARGIN = 4;  // pels left free around the texts

// True from the space bar until the answer has been judged and its beep
// has sounded: every paint meanwhile leaves the client blank, so that no
// repaint the dialog's loop runs (a resize, a paint still pending from the
// last answer) shows the word that is being spelt.
bool answerBeingAsked = false;

// Decipoints to pels: a decipoint is 1/720 inch, an inch 0.0254 metre.
LONG decipoints_to_pels(SHORT decipoints, LONG pelsPerMetre) {
  return LONG(decipoints) * pelsPerMetre * 254 / 7200000;
}

void draw_prompt_and_word(HPS ps, HWND client) {
  GpiCharStringAt(ps, &PROMPT_AT, PROMPT_LENGTH, PROMPT);
  RECTL whole = {};
  WinQueryWindowRect(client, &whole);
  create_word_font(ps, WORD_FONT_LCID, WORD_FACE);
  GpiSetCharSet(ps, WORD_FONT_LCID);
  set_char_box_points(ps, WORD_SIZE_DECIPOINTS, WORD_SIZE_DECIPOINTS);
  WinDrawText(ps, -1, practiceRun.currentWord, &whole, CLR_NEUTRAL, CLR_BACKGROUND, WORD_PLACEMENT);
  // The font is made afresh for every paint, so it is released with it.
  GpiSetCharSet(ps, LCID_DEFAULT);
  GpiDeleteSetId(ps, WORD_FONT_LCID);
}

// The width and height a text takes in the presentation space's font.
POINTL text_extent(HPS ps, const char* text) {
  RECTL box = {0, 0, 0x7FFF, 0x7FFF};
  WinDrawText(ps, -1, text, &box, CLR_NEUTRAL, CLR_BACKGROUND, DT_LEFT | DT_BOTTOM | DT_QUERYEXTENT);
  return {box.xRight - box.xLeft, box.yTop - box.yBottom};
}

// Blanks the client while the answer is asked for, so that the word cannot
// be copied from the screen.
void hide_word(HWND client) {
  HPS ps = WinGetPS(client);
  RECTL whole = {};
  WinQueryWindowRect(client, &whole);
  WinFillRect(ps, &whole, SYSCLR_WINDOW);
  WinReleasePS(ps);
}

bool is_space_bar_press(USHORT flags, USHORT character) {
  return (flags & KC_KEYUP) == 0 && (flags & KC_CHAR) != 0 && character == ' ';
}

}  // namespace

void paint_word(HWND client) {
  RECTL update = {};
  HPS ps = WinBeginPaint(client, NULLHANDLE, &update);
  WinFillRect(ps, &update, SYSCLR_WINDOW);
  const bool wordShown = practiceRun.currentWord[0] != '\0' && !answerBeingAsked;
  if (wordShown) draw_prompt_and_word(ps, client);
  WinEndPaint(ps);
  if (wordShown) say_word_if_due(practiceRun.currentWord);
}

void ask_for_answer(HWND client, MPARAM mp1, MPARAM mp2) {
  if (practiceRun.currentWord[0] == '\0' || !is_space_bar_press(SHORT1FROMMP(mp1), SHORT1FROMMP(mp2)))
    return;
  stop_saying_word();
  answerBeingAsked = true;
  hide_word(client);
  ULONG result = WinDlgBox(HWND_DESKTOP, client, entry_dialog_proc, NULLHANDLE, DLG_ENTRY, nullptr);
  if (result == DID_ERROR) {
    // The dialog could not be shown, so nothing was answered: count
    // nothing and show the same word again.
  } else if (result != 0) {
    record_answer(true);
    WinPostMsg(client, WM_COMMAND, MPFROMSHORT(CMD_NEXT_WORD), MPVOID);
  } else {
    DosBeep(WRONG_ANSWER_FREQUENCY, WRONG_ANSWER_DURATION);  // the window stays blank meanwhile
    record_answer(false);
    say_word_when_shown();  // again, once it is back on the screen
  }
  answerBeingAsked = false;
  WinInvalidateRect(client, nullptr, FALSE);
}

MRESULT entry_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      return MRFROMLONG(FALSE);  // the focus goes to the entry field
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK: {
          char typed[ANSWER_SIZE] = {};
          WinQueryDlgItemText(dialog, ID_ENTRY_FIELD, ANSWER_SIZE, typed);
          WinDismissDlg(dialog, answer_matches(typed) ? 1 : 0);
          break;
        }
        case DID_CANCEL:  // Esc counts like a correct answer
          WinDismissDlg(dialog, 1);
          break;
      }
      return MRFROMLONG(0);
    case WM_HELP:
      show_dialog_help(dialog);
      return MRFROMLONG(0);
    default:
      return WinDefDlgProc(dialog, msg, mp1, mp2);
  }
}

// The word is centred in the client, and the prompt line stands at its
// foot: the client is tall enough that the word's lower half and the
// prompt line fit below the middle, and as wide as the wider of the two.
MRESULT limit_frame_size(HWND client, PTRACKINFO track) {
  HPS ps = WinGetPS(client);
  const POINTL prompt = text_extent(ps, PROMPT);
  create_word_font(ps, WORD_FONT_LCID, WORD_FACE);
  GpiSetCharSet(ps, WORD_FONT_LCID);
  set_char_box_points(ps, WORD_SIZE_DECIPOINTS, WORD_SIZE_DECIPOINTS);
  const POINTL word = text_extent(ps, WIDEST_WORD);
  GpiSetCharSet(ps, LCID_DEFAULT);
  GpiDeleteSetId(ps, WORD_FONT_LCID);
  WinReleasePS(ps);
  const LONG clientWidth = std::max(prompt.x + PROMPT_AT.x, word.x) + 2 * TEXT_MARGIN;
  const LONG clientHeight = 2 * (PROMPT_AT.y + prompt.y + TEXT_MARGIN) + word.y;
  // The frame's own parts (title bar, menu bar, border) come on top.
  SWP frame = {}, inner = {};
  WinQueryWindowPos(WinQueryWindow(client, QW_PARENT), &frame);
  WinQueryWindowPos(client, &inner);
  track->ptlMinTrackSize = {clientWidth + frame.cx - inner.cx, clientHeight + frame.cy - inner.cy};
  return MRFROMLONG(TRUE);
}

LONG create_word_font(HPS ps, LONG lcid, const char* faceName) {
  FATTRS attributes = {};
  attributes.usRecordLength = sizeof attributes;
  std::strncpy(attributes.szFacename, faceName, FACESIZE - 1);
  attributes.usCodePage = USHORT(GpiQueryCp(ps));
  attributes.fsFontUse = FATTR_FONTUSE_OUTLINE | FATTR_FONTUSE_TRANSFORMABLE;
  return GpiCreateLogFont(ps, nullptr, lcid, &attributes);
}

BOOL set_char_box_points(HPS ps, SHORT width, SHORT height) {
  HDC device = GpiQueryDevice(ps);
  LONG horizontal = 0;
  LONG vertical = 0;
  DevQueryCaps(device, CAPS_HORIZONTAL_RESOLUTION, 1, &horizontal);
  DevQueryCaps(device, CAPS_VERTICAL_RESOLUTION, 1, &vertical);
  POINTL box = {decipoints_to_pels(width, horizontal), decipoints_to_pels(height, vertical)};
  GpiConvert(ps, CVTC_DEVICE, CVTC_PAGE, 1, &box);
  SIZEF size = {MAKEFIXED(SHORT(box.x), 0), MAKEFIXED(SHORT(box.y), 0)};
  return GpiSetCharBox(ps, &size);
}

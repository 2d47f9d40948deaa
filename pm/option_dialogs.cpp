// The option dialogs' procedures: one shared handling, bound to each
// dialog's check boxes in the order they are set and read.
#include "pm/option_dialogs.h"

#include <span>

#include "core/practice_options.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_queue.h"
#include "pm/center_dialog.h"
#include "pm/help.h"
#include "pm/shell_state.h"
#include "resources/ids.h"

namespace {

// The check boxes of each dialog, in set and read order; each id is its
// category's. The Canada dialog has no box 202: the persons' flag reads
// back as unchecked whenever that dialog is accepted.
constexpr CategoryId SIZE_BOXES[] = {
    CAT_LETTERS_2,  CAT_LETTERS_3,  CAT_LETTERS_4,  CAT_LETTERS_5,  CAT_LETTERS_6,
    CAT_LETTERS_7,  CAT_LETTERS_8,  CAT_LETTERS_9,  CAT_LETTERS_10, CAT_LETTERS_11,
    CAT_LETTERS_12, CAT_LETTERS_13, CAT_LETTERS_14,
};
constexpr CategoryId CANADA_BOXES[] = {CAT_PROVINCES, CAT_PERSONS, CAT_WATERS, CAT_CAPITALS};
constexpr CategoryId DATE_TIME_BOXES[] = {CAT_DAYS, CAT_MONTHS};
constexpr CategoryId NUMBERS_BOXES[] = {CAT_NUMBERS_0_9, CAT_NUMBERS_10_19, CAT_NUMBERS_TENS};
constexpr CategoryId COLORS_BOXES[] = {CAT_COLORS};

// Any non-zero flag, as a profile may hold, shows as a checked box.
void show_flags(HWND dialog, std::span<const CategoryId> boxes) {
  for (CategoryId id : boxes)
    WinSendDlgItemMsg(dialog, id, BM_SETCHECK, MPFROMSHORT(USHORT(practiceOptions.get_flag(id))), MPVOID);
}

void store_boxes(HWND dialog, std::span<const CategoryId> boxes) {
  for (CategoryId id : boxes)
    practiceOptions.set_flag(id, SHORT(SHORT1FROMMR(WinSendDlgItemMsg(dialog, id, BM_QUERYCHECK, MPVOID, MPVOID))));
}

MRESULT option_dialog(std::span<const CategoryId> boxes, HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  switch (msg) {
    case WM_INITDLG:
      center_dialog(dialog);
      show_flags(dialog, boxes);
      return MRFROMLONG(0);
    case WM_COMMAND:
      switch (SHORT1FROMMP(mp1)) {
        case DID_OK:
          store_boxes(dialog, boxes);
          WinDismissDlg(dialog, 1);
          break;
        case DID_CANCEL:  // the Esc button and the Esc key
          WinDismissDlg(dialog, 1);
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

}  // namespace

MRESULT size_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return option_dialog(SIZE_BOXES, dialog, msg, mp1, mp2);
}

MRESULT canada_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return option_dialog(CANADA_BOXES, dialog, msg, mp1, mp2);
}

MRESULT date_time_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return option_dialog(DATE_TIME_BOXES, dialog, msg, mp1, mp2);
}

MRESULT numbers_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return option_dialog(NUMBERS_BOXES, dialog, msg, mp1, mp2);
}

MRESULT colors_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return option_dialog(COLORS_BOXES, dialog, msg, mp1, mp2);
}

void run_option_dialog(USHORT dialogId, PFNWP procedure) {
  WinDlgBox(HWND_DESKTOP, shellState.frameWindow, procedure, NULLHANDLE, dialogId, nullptr);
}

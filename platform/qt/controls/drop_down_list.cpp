// The drop-down list control on QComboBox: the chosen item shown, the list
// opened by the pointer, Alt+Down or the space bar, Up and Down choosing
// without opening it. Enter and Esc on a closed list go on to the dialog,
// so they press its default button or cancel it as anywhere else.
#include "platform/qt/controls/drop_down_list.h"

#include <QComboBox>

#include "platform/api/win_dialog.h"
#include "platform/api/win_queue.h"
#include "platform/qt/text/codepage.h"

namespace {

QComboBox* drop_down_widget(HWND window) {
  WindowRecord* record = win_record(window);
  return record != nullptr ? qobject_cast<QComboBox*>(record->widget.data()) : nullptr;
}

MRESULT drop_down_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  QComboBox* list = drop_down_widget(window);
  if (list == nullptr) return WinDefWindowProc(window, msg, mp1, mp2);
  switch (msg) {
    case LM_QUERYITEMCOUNT:
      return MRFROMSHORT(SHORT(list->count()));
    case LM_INSERTITEM: {
      const SHORT at = SHORT(SHORT1FROMMP(mp1));
      const int index = at < 0 || at > list->count() ? list->count() : at;
      list->insertItem(index, cp437_to_qstring(static_cast<const char*>(PVOIDFROMMP(mp2))));
      return MRFROMSHORT(SHORT(index));
    }
    case LM_SELECTITEM: {
      const SHORT index = SHORT(SHORT1FROMMP(mp1));
      if (index < 0 || index >= list->count()) return MRFROMLONG(FALSE);
      list->setCurrentIndex(LONGFROMMP(mp2) ? index : -1);
      return MRFROMLONG(TRUE);
    }
    case LM_QUERYSELECTION:
      return MRFROMSHORT(SHORT(list->currentIndex() < 0 ? LIT_NONE : list->currentIndex()));
    case LM_DELETEALL:
      list->clear();
      return MRFROMLONG(TRUE);
    default:
      return WinDefWindowProc(window, msg, mp1, mp2);
  }
}

}  // namespace

QWidget* drop_down_build(const DialogItemTemplate& item, QWidget* dialogWidget, WindowRecord& record) {
  auto* list = new QComboBox(dialogWidget);
  list->setEditable(false);
  list->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  record.procedure = drop_down_proc;
  return list;
}

int drop_down_line_height(const QWidget* widget) {
  auto* list = qobject_cast<const QComboBox*>(widget);
  return list != nullptr ? list->minimumSizeHint().height() : 0;
}

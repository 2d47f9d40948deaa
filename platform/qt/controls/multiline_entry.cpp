// The multi-line entry control (WC_MLE) on QPlainTextEdit: a text of many
// lines, Enter starting a new one. With MLS_IGNORETAB Tab and Shift+Tab
// move the focus on, as in the rest of a dialog; Esc, F1 and the keys the
// editor leaves go on to the dialog.
#include "platform/qt/controls/multiline_entry.h"

#include <QFontMetrics>
#include <QPlainTextEdit>

#include "platform/api/win_dialog.h"
#include "platform/api/win_queue.h"
#include "platform/qt/text/codepage.h"

namespace {

QPlainTextEdit* mle_widget(const WindowRecord& record) { return qobject_cast<QPlainTextEdit*>(record.widget.data()); }

// A character without a byte in code page 437 reads as SUB, so that it is
// never taken for a '?' that was typed.
std::string mle_cp437(const QString& text) {
  std::string bytes;
  bytes.reserve(std::size_t(text.size()));
  for (auto at = text.cbegin(); at != text.cend(); ++at) {
    char32_t codepoint = at->unicode();
    if (at->isHighSurrogate() && at + 1 != text.cend() && (at + 1)->isLowSurrogate()) {
      codepoint = QChar::surrogateToUcs4(*at, *(at + 1));
      ++at;
    }
    int byte = codepoint > 0xFFFF ? -1 : qchar_to_cp437(QChar(char16_t(codepoint)));
    bytes += byte < 0 ? MLE_NO_BYTE : char(byte);
  }
  return bytes;
}

void mle_show_text(WindowRecord& record) {
  if (QPlainTextEdit* editor = mle_widget(record)) editor->setPlainText(cp437_to_qstring(record.text.c_str()));
}

void mle_read_text(WindowRecord& record) {
  if (QPlainTextEdit* editor = mle_widget(record)) record.text = mle_cp437(editor->toPlainText());
}

MRESULT mle_proc(HWND window, ULONG msg, MPARAM mp1, MPARAM mp2) {
  WindowRecord* record = win_record(window);
  if (msg == MLM_QUERYTEXTLENGTH && record != nullptr) {
    mle_read_text(*record);
    return MRFROMLONG(record->text.size());
  }
  return WinDefWindowProc(window, msg, mp1, mp2);
}

}  // namespace

QWidget* mle_build(const DialogItemTemplate& item, QWidget* dialogWidget, WindowRecord& record) {
  auto* editor = new QPlainTextEdit(dialogWidget);
  editor->setTabChangesFocus(item.style & MLS_IGNORETAB);
  editor->setReadOnly(item.style & MLS_READONLY);
  editor->setFrameShape((item.style & MLS_BORDER) ? QFrame::StyledPanel : QFrame::NoFrame);
  editor->setLineWrapMode((item.style & MLS_WORDWRAP) ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  editor->setVerticalScrollBarPolicy((item.style & MLS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  editor->setHorizontalScrollBarPolicy((item.style & MLS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  editor->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
  record.procedure = mle_proc;
  record.showText = mle_show_text;
  record.readText = mle_read_text;
  return editor;
}

int mle_line_height(const QWidget* widget) {
  auto* editor = qobject_cast<const QPlainTextEdit*>(widget);
  if (editor == nullptr) return 0;
  int border = 2 * editor->frameWidth();
  int margin = 2 * int(editor->document()->documentMargin());
  return QFontMetrics(editor->font()).height() + border + margin;
}

// Window services on Qt: the standard file dialog (WinFileDlg,
// WinDefFileDlgProc). Qt's own file dialog widget, never the desktop's
// native one, run as a modal window of ours: our loop, its owner disabled,
// and every ending (OK, Enter, Cancel, Esc, the window manager's close) a
// message to the dialog's procedure, so that Qt never runs a loop or asks a
// question of its own. Names cross to the program as the file system's
// bytes; the titles and the OK text are code page 437.
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <cstdio>
#include <cstring>

#include "platform/qt/text/codepage.h"
#include "platform/qt/files/file_dialog_internal.h"
#include "platform/api/os2.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace {

constexpr char OPEN_TITLE[] = "Open";
constexpr char SAVE_TITLE[] = "Save As";
constexpr char OK_TEXT[] = "OK";
constexpr char ALL_FILES[] = "All files (*)";
constexpr char PATH_TOO_LONG[] = "This path is %lld bytes long, and at most %u fit.\n"
                                 "Please choose a shorter name or folder.";
constexpr int HELP_ID = 3;  // the Help button's id in WM_HELP
constexpr QSize SIZE_IN_CHARACTERS(112, 26);  // average characters wide, lines high
constexpr double SCREEN_SHARE = 0.9;

// What a file dialog window keeps in its record.
struct FileDialogData {
  PFILEDLG record;
  FileDialogParts parts;
};

FileDialogData* fdlg_data(HWND dialog) {
  WindowRecord* record = win_record(dialog);
  if (record == nullptr || record->kind != WindowKind::FileDialog) return nullptr;
  return win_data<FileDialogData>(dialog);
}

// The widget: every way of ending it, and F1, becomes a message to the
// dialog's procedure instead of Qt's own handling.
class FileDialogWidget : public QFileDialog {
 public:
  HWND handle = 0;

  void accept() override { post_command(DID_OK); }
  void reject() override { post_command(DID_CANCEL); }

  // F1 anywhere in the dialog asks for help. The file name field takes
  // every key it is given, so F1 is caught on its way to any part.
  void watch_help_key() {
    installEventFilter(this);
    for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
      return QFileDialog::eventFilter(watched, event);
    mq_post(handle, WM_HELP, MPFROMSHORT(HELP_ID), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    return true;
  }

 private:
  void post_command(ULONG id) {
    mq_post(handle, WM_COMMAND, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  }
};

void fdlg_show_title(WindowRecord& record) {
  if (record.widget) record.widget->setWindowTitle(cp437_to_qstring(record.text.c_str()));
}

// Options: our widget; nothing in the dialog renames, deletes or makes
// files (Qt would confirm a deletion in a loop of its own); a symbolic
// link is chosen under its own name; the program asks before overwriting.
void fdlg_set_up(FileDialogWidget& widget, const FILEDLG& record) {
  const bool saving = record.fl & FDS_SAVEAS_DIALOG;
  widget.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly |
                    QFileDialog::DontResolveSymlinks | QFileDialog::DontConfirmOverwrite);
  widget.setFileMode(QFileDialog::AnyFile);
  widget.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  widget.setLabelText(QFileDialog::Accept, frame_mnemonic_text(record.pszOKButton ? record.pszOKButton : OK_TEXT));
  // Patterns match names whatever their case, as the model's filter does
  // unless told to be case-sensitive.
  FileDialogStart start = fdlg_start(QFile::decodeName(record.szFullFile), saving);
  if (!start.pattern.isEmpty()) widget.setNameFilters({start.pattern, QLatin1String(ALL_FILES)});
  widget.setDirectory(start.folder);
  if (!start.name.isEmpty()) widget.selectFile(start.name);
  // The size, type and date columns as wide as what they show; the name
  // takes the rest.
  if (auto* details = widget.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

QPushButton* fdlg_add_help(FileDialogWidget& widget, QDialogButtonBox* buttons) {
  if (buttons == nullptr) return nullptr;
  QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
  HWND handle = widget.handle;
  QObject::connect(help, &QPushButton::clicked, [handle] {
    mq_post(handle, WM_HELP, MPFROMSHORT(HELP_ID), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  });
  widget.watch_help_key();
  return help;
}

// Wide and tall enough that the list's columns (name, size, type, date)
// show whole in the dialog font, within most of the screen.
QSize fdlg_size(const QWidget& widget, const QRect& desktop) {
  const QFontMetrics metrics(widget.font());
  QSize wanted(metrics.averageCharWidth() * SIZE_IN_CHARACTERS.width(),
               metrics.lineSpacing() * SIZE_IN_CHARACTERS.height());
  wanted = wanted.expandedTo(widget.sizeHint());
  return wanted.boundedTo(desktop.size() * SCREEN_SHARE);
}

// Centred on the screen, or with its lower left corner at x, y.
void fdlg_place(QWidget& widget, const FILEDLG& record) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return;
  const QRect desktop = screen->geometry();
  const QSize size = fdlg_size(widget, desktop);
  widget.resize(size);
  if (record.fl & FDS_CENTER)
    widget.move(desktop.center() - QPoint(size.width() / 2, size.height() / 2));
  else
    widget.move(record.x, desktop.height() - record.y - size.height());
}

HWND fdlg_create(HWND parent, HWND owner, PFILEDLG record) {
  fdlg_keep_qt_settings_away();
  auto* widget = new FileDialogWidget;  // no Qt parent: the owner is its transient parent only
  auto data = std::make_shared<FileDialogData>();
  data->record = record;
  auto window = std::make_unique<WindowRecord>();
  window->kind = WindowKind::FileDialog;
  window->parent = parent ? parent : HWND_DESKTOP;
  window->owner = owner;
  window->id = record->usDlgId;
  window->style = WS_VISIBLE;
  window->procedure = record->pfnDlgProc ? record->pfnDlgProc : WinDefFileDlgProc;
  window->showText = fdlg_show_title;
  window->widget = widget;
  window->data = data;
  HWND dialog = win_add(std::move(window));
  widget->handle = dialog;

  fdlg_set_up(*widget, *record);
  auto* buttons = widget->findChild<QDialogButtonBox*>();
  FileDialogParts& parts = data->parts;
  parts.widget = widget;
  parts.name = widget->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  parts.ok = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
  if (!parts.ok && buttons) parts.ok = buttons->button(QDialogButtonBox::Save);
  parts.cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
  parts.loadedFolders = std::make_shared<QStringList>();
  if (auto* model = widget->findChild<QFileSystemModel*>())
    QObject::connect(model, &QFileSystemModel::directoryLoaded,
                     [loaded = parts.loadedFolders](const QString& folder) { loaded->append(folder); });
  if (record->fl & FDS_HELPBUTTON) parts.help = fdlg_add_help(*widget, buttons);
  const bool saving = record->fl & FDS_SAVEAS_DIALOG;
  WinSetWindowText(dialog, record->pszTitle ? record->pszTitle : saving ? SAVE_TITLE : OPEN_TITLE);
  fdlg_place(*widget, *record);
  if (parts.name) parts.name->setFocus();
  return dialog;
}

// The chosen file's full path from the name field, the name as typed:
// absolute, or in the folder shown; "~" is the home folder. Empty when no
// name was typed.
QString fdlg_chosen_path(const FileDialogParts& parts) {
  QString typed = parts.name ? parts.name->text() : QString();
  if (typed.isEmpty()) return {};
  if (typed == u'~' || typed.startsWith(QLatin1String("~/"))) typed.replace(0, 1, fdlg_user_folder(QUF_HOME));
  return QDir::cleanPath(parts.widget->directory().absoluteFilePath(typed));
}

void fdlg_refuse_long_path(HWND dialog, qsizetype length) {
  char text[200];
  std::snprintf(text, sizeof text, PATH_TOO_LONG, static_cast<long long>(length), CCHMAXPATH - 1);
  char title[80] = {};
  WinQueryWindowText(dialog, sizeof title, title);
  WinMessageBox(HWND_DESKTOP, dialog, text, title, 0, MB_OK | MB_WARNING);
}

// The name field's completion list, a pop-up of its own, goes first: while
// a pop-up is open Qt gives the keyboard back to no window.
void fdlg_end(HWND dialog, FileDialogData& data, LONG result) {
  if (QCompleter* completer = data.parts.name ? data.parts.name->completer() : nullptr)
    if (completer->popup()) completer->popup()->hide();
  data.record->lReturn = result;
  WinDismissDlg(dialog, ULONG(result));
}

// OK: a folder is gone into; a file ends the dialog with its full path,
// unless that path does not fit the record, which is said and refused.
void fdlg_ok(HWND dialog, FileDialogData& data) {
  const FileDialogParts& parts = data.parts;
  const QString path = fdlg_chosen_path(parts);
  if (path.isEmpty() || !parts.widget) return;
  if (QFileInfo(path).isDir()) {
    parts.widget->setDirectory(path);
    if (parts.name) parts.name->clear();
    return;
  }
  const QByteArray bytes = QFile::encodeName(path);
  if (bytes.size() >= qsizetype(CCHMAXPATH)) {
    fdlg_refuse_long_path(dialog, bytes.size());
    return;
  }
  std::memcpy(data.record->szFullFile, bytes.constData(), std::size_t(bytes.size()) + 1);
  data.record->ulFQFCount = 1;
  fdlg_remember_folder(QFileInfo(path).absolutePath());
  fdlg_end(dialog, data, DID_OK);
}

}  // namespace

FileDialogParts fdlg_parts(HWND dialog) {
  FileDialogData* data = fdlg_data(dialog);
  return data ? data->parts : FileDialogParts{};
}

HWND WinFileDlg(HWND parent, HWND owner, PFILEDLG fileDialog) {
  if (fileDialog == nullptr || fileDialog->cbSize < sizeof(FILEDLG) || qApp == nullptr ||
      pmtest::should_fail("WinFileDlg"))
    return NULLHANDLE;
  fileDialog->lReturn = DID_CANCEL;
  fileDialog->lSRC = FDS_SUCCESSFUL;
  fileDialog->ulFQFCount = 0;
  HWND dialog = fdlg_create(parent, owner, fileDialog);
  WinSendMsg(dialog, WM_INITDLG, MPVOID, MPFROMP(fileDialog));
  mq_run_modal(dialog, owner);
  WinDestroyWindow(dialog);
  return dialog;
}

MRESULT WinDefFileDlgProc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2) {
  FileDialogData* data = fdlg_data(dialog);
  if (data == nullptr) return nullptr;
  switch (msg) {
    case WM_COMMAND:
      if (SHORT1FROMMP(mp1) == DID_OK) fdlg_ok(dialog, *data);
      else if (SHORT1FROMMP(mp1) == DID_CANCEL) fdlg_end(dialog, *data, DID_CANCEL);
      return nullptr;
    case WM_CLOSE:
      fdlg_end(dialog, *data, DID_CANCEL);
      return nullptr;
    case WM_INITDLG:  // FALSE: the file name field keeps the focus
    case WM_HELP:     // the dialog procedure's to answer
      return MRFROMLONG(FALSE);
    default:
      return WinDefWindowProc(dialog, msg, mp1, mp2);
  }
}

// The test seam's hands in a file dialog: what it shows (waiting until its
// folder has been read), typing a name key by key, its buttons, and
// answers queued for the next file dialog.
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/files/file_dialog_internal.h"
#include "platform/testing/testing.h"
#include "platform/qt/windows/window_internal.h"

namespace pmtest {
namespace {

constexpr int LISTING_WAIT_MS = 5000;  // a folder is read on a thread of Qt's

// The folder's entries as the dialog's list shows them, once Qt has read
// the folder.
std::vector<std::string> listed_entries(const FileDialogParts& parts) {
  QFileDialog& dialog = *parts.widget;
  auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (view == nullptr || model == nullptr) return {};
  const QString folder = dialog.directory().absolutePath();
  QElapsedTimer waited;
  waited.start();
  while (!parts.loadedFolders->contains(folder) && waited.elapsed() < LISTING_WAIT_MS)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  QApplication::processEvents();
  std::vector<std::string> names;
  const QModelIndex root = view->rootIndex();
  for (int row = 0; row < model->rowCount(root); ++row) {
    const QModelIndex entry = model->index(row, 0, root);
    if (view->isRowHidden(row)) continue;
    names.push_back(QFile::encodeName(model->fileName(entry)).toStdString() + (model->isDir(entry) ? "/" : ""));
  }
  std::sort(names.begin(), names.end());
  return names;
}

QPushButton* button_of(const FileDialogParts& parts, FileDialogButton button) {
  switch (button) {
    case FileDialogButton::Ok: return parts.ok;
    case FileDialogButton::Cancel: return parts.cancel;
    case FileDialogButton::Help: return parts.help;
  }
  return nullptr;
}

}  // namespace

FileDialogView file_dialog_view(HWND dialog) {
  FileDialogView view;
  FileDialogParts parts = fdlg_parts(dialog);
  if (!parts.widget) return view;
  view.title = parts.widget->windowTitle().toStdString();
  view.okText = parts.ok ? parts.ok->text().remove(u'&').toStdString() : "";
  view.folder = QFile::encodeName(parts.widget->directory().absolutePath()).toStdString();
  view.name = parts.name ? QFile::encodeName(parts.name->text()).toStdString() : "";
  const QStringList filters = parts.widget->nameFilters();
  const QString selected = parts.widget->selectedNameFilter();
  view.filter = selected.contains(u'(') ? selected.section(u'(', 1).chopped(1).toStdString() : selected.toStdString();
  view.helpButton = parts.help != nullptr;
  view.listed = listed_entries(parts);
  return view;
}

void file_dialog_type(HWND dialog, const char* name) {
  FileDialogParts parts = fdlg_parts(dialog);
  if (!parts.name) return;
  parts.name->setFocus();
  parts.name->clear();
  for (QChar character : QFile::decodeName(name)) {
    const QString text(character);
    mq_send_key(parts.name, Qt::Key_unknown, text, Qt::NoModifier, true, true);
  }
  process_pending();  // the keys wait in the input queue until taken
}

void file_dialog_click(HWND dialog, FileDialogButton button) {
  if (QPushButton* pushed = button_of(fdlg_parts(dialog), button)) pushed->click();
}

void answer_file_dialog(const char* name) {
  when_modal([name = std::string(name)](HWND dialog) {
    file_dialog_type(dialog, name.c_str());
    press_key(VK_ENTER);
  });
}

void cancel_file_dialog() {
  when_modal([](HWND) { press_key(VK_ESC); });
}

}  // namespace pmtest

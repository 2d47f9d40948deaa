// What the file dialog's families share: the widgets of a file dialog (for
// the test seam) and where a dialog starts. Qt types may appear here: this
// header is for platform/*.cpp only.
#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/api/os2_types.h"

class QFileDialog;
class QLineEdit;
class QPushButton;

// ---- The dialog (file_dialog.cpp) ------------------------------------------
struct FileDialogParts {
  QPointer<QFileDialog> widget;
  QPointer<QLineEdit> name;  // the file name field
  QPointer<QPushButton> ok;
  QPointer<QPushButton> cancel;
  QPointer<QPushButton> help;  // null without FDS_HELPBUTTON
  std::shared_ptr<QStringList> loadedFolders;  // folders whose listing Qt has finished reading
};
// The parts of a file dialog; all null for a window that is none.
FileDialogParts fdlg_parts(HWND dialog);

// ---- Where it starts (file_dialog_start.cpp) -------------------------------
struct FileDialogStart {
  QString folder;   // absolute
  QString name;     // for the file name field, "" for none
  QString pattern;  // the names listed ("*.prs"), "" for all
};
// From the record's initial name: a folder, a file name or a pattern, with
// or without a folder. Without a folder the dialog starts in the folder last
// used, else in the user's documents folder, else at home; a folder where a
// Save as dialog cannot write is passed over.
FileDialogStart fdlg_start(const QString& initialName, bool saving);
// One of the user's folders (QUF_HOME, QUF_DOCUMENTS ...); "" when there is none.
QString fdlg_user_folder(ULONG folder);
// Remembers the folder of a chosen file for the next dialog, in this run
// and the next ones (a settings file in the user's config folder).
void fdlg_remember_folder(const QString& folder);
// Points Qt's own settings (QSettings of every format and scope, where
// Qt's file dialog keeps its history and sizes) at a path where nothing
// can be read or written, before the first dialog is made.
void fdlg_keep_qt_settings_away();

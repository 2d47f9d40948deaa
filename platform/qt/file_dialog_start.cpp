// Where a file dialog starts: the folder and name that the record's initial
// name gives, the folder last used (remembered in the user's config folder
// across runs), else the documents folder.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/qt/file_dialog_internal.h"

namespace {

constexpr char SETTINGS_FILE[] = "file-dialog.ini";
constexpr char FOLDER_KEY[] = "lastFolder";  // the file system's bytes of the folder

// The settings file in the user's config folder; "" when the user has no
// home, so that nothing is kept.
QString fdlg_settings_path() {
  QString folder = fdlg_user_folder(QUF_CONFIG);
  if (folder.isEmpty()) return {};
  return folder + u'/' + QCoreApplication::applicationName() + u'/' + QLatin1String(SETTINGS_FILE);
}

QString fdlg_remembered_folder() {
  if (fdlg_settings_path().isEmpty()) return {};
  QSettings settings(fdlg_settings_path(), QSettings::IniFormat);
  return QFile::decodeName(settings.value(FOLDER_KEY).toByteArray());
}

bool fdlg_usable(const QString& folder, bool saving) {
  QFileInfo info(folder);
  return !folder.isEmpty() && info.isDir() && (!saving || info.isWritable());
}

// The folder a dialog without a folder of its own starts in.
QString fdlg_default_folder(bool saving) {
  const QString candidates[] = {
      fdlg_remembered_folder(),
      fdlg_user_folder(QUF_DOCUMENTS),
      fdlg_user_folder(QUF_HOME),
  };
  for (const QString& folder : candidates)
    if (fdlg_usable(folder, saving)) return QFileInfo(folder).absoluteFilePath();
  return QDir::rootPath();
}

bool is_pattern(const QString& name) { return name.contains(u'*') || name.contains(u'?'); }

}  // namespace

FileDialogStart fdlg_start(const QString& initialName, bool saving) {
  if (initialName.isEmpty()) return {fdlg_default_folder(saving), {}, {}};
  QFileInfo given(initialName);
  if (!is_pattern(initialName) && given.isDir()) return {given.absoluteFilePath(), {}, {}};
  const QString last = given.fileName();
  const bool hasFolder = initialName.contains(u'/');
  const QString folder = hasFolder && QFileInfo(given.absolutePath()).isDir() ? given.absolutePath()
                                                                             : fdlg_default_folder(saving);
  if (is_pattern(last)) return {folder, {}, last};
  return {folder, last, {}};
}

QString fdlg_user_folder(ULONG folder) {
  char path[4096];
  return DosQueryUserFolder(folder, path, sizeof path) == NO_ERROR ? QFile::decodeName(path) : QString();
}

void fdlg_remember_folder(const QString& folder) {
  if (fdlg_settings_path().isEmpty()) return;
  QSettings settings(fdlg_settings_path(), QSettings::IniFormat);
  settings.setValue(FOLDER_KEY, QFile::encodeName(folder));
  settings.sync();
}

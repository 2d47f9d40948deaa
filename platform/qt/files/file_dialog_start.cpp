// Where a file dialog starts: the folder and name that the record's initial
// name gives, the folder last used (remembered in the user's config folder
// across runs), else the documents folder.
//
// The remembered folder is kept in a settings file of our own, read and
// replaced as the user's files are (regular_files.h):
//   [General]
//   lastFolder=/home/teacher/class%203
// the folder's bytes, percent-encoded. Qt's file dialog would keep state of
// its own in QtProject.conf through QSettings, which waits on a FIFO and
// writes through links; it is given nowhere to keep it.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/posix/regular_files.h"
#include "platform/qt/files/file_dialog_internal.h"

namespace {

constexpr char SETTINGS_FILE[] = "file-dialog.ini";
constexpr std::string_view GROUP_LINE = "[General]";
constexpr std::string_view FOLDER_KEY = "lastFolder=";
constexpr std::string_view OLD_VALUE_START = "@ByteArray(";  // as Qt's settings wrote it before
constexpr std::size_t SETTINGS_MAX_BYTES = 64 * 1024;
// A path where nothing can be read or made: /dev/null is no folder.
constexpr char NOWHERE[] = "/dev/null/";

// The settings file in the user's config folder; "" when the user has no
// home, so that nothing is kept.
std::string fdlg_settings_path() {
  QString folder = fdlg_user_folder(QUF_CONFIG);
  if (folder.isEmpty()) return {};
  return QFile::encodeName(folder + u'/' + QCoreApplication::applicationName() + u'/' +
                           QLatin1String(SETTINGS_FILE))
      .toStdString();
}

// Calls what with each line of text that is not blank; stops at a false.
template <typename What>
bool fdlg_each_line(std::string_view text, What what) {
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty() && !what(line)) return false;
  }
  return true;
}

// A settings file of ours holds nothing but its group line and its key.
bool fdlg_is_settings_file(std::string_view bytes) {
  return fdlg_each_line(bytes, [](std::string_view line) {
    return line == GROUP_LINE || line.substr(0, FOLDER_KEY.size()) == FOLDER_KEY;
  });
}

QString fdlg_remembered_folder() {
  const std::string path = fdlg_settings_path();
  std::string text;
  if (path.empty() || cp_read_regular_file(path, SETTINGS_MAX_BYTES, text) != FileRead::Read) return {};
  std::string_view value;
  fdlg_each_line(text, [&value](std::string_view line) {
    if (line.substr(0, FOLDER_KEY.size()) == FOLDER_KEY) value = line.substr(FOLDER_KEY.size());
    return true;
  });
  if (value.substr(0, OLD_VALUE_START.size()) == OLD_VALUE_START && value.back() == ')')
    value = value.substr(OLD_VALUE_START.size(), value.size() - OLD_VALUE_START.size() - 1);
  const QByteArray bytes = QByteArray::fromPercentEncoding(QByteArray(value.data(), qsizetype(value.size())));
  return QFile::decodeName(bytes);
}

// A folder the dialog can list (read and search), and for a Save as
// dialog also write, as the program's effective user: a folder that can no
// longer be read would show as an empty list.
bool fdlg_usable(const QString& folder, bool saving) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return false;
  const int access = R_OK | X_OK | (saving ? W_OK : 0);
  return faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), access, AT_EACCESS) == 0;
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
  const std::string path = fdlg_settings_path();
  if (path.empty()) return;
  const QByteArray value = QFile::encodeName(folder).toPercentEncoding("/");
  const std::string text = std::string(GROUP_LINE) + "\n" + std::string(FOLDER_KEY) + value.toStdString() + "\n";
  cp_replace_regular_file(path, text, SETTINGS_MAX_BYTES, fdlg_is_settings_file);
}

void fdlg_keep_qt_settings_away() {
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
      QSettings::setPath(format, scope, QLatin1String(NOWHERE));
}

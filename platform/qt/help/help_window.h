// The help window of a help instance (help_window.cpp): a reading pane for
// a panel's Markdown, Back and Forward, the contents and the index with a
// filter box, keys help and the help manager's own page on using help.
// Never modal; the keyboard reaches every part of it.
#pragma once
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/help/help_library.h"
#include "platform/api/os2_types.h"

class HelpDocument;
class QBoxLayout;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

// The help manager's own page on using the help window, in Markdown.
extern const char HELP_USING_PAGE[];

// The input filter's help window stage: true when a key pressed in a help
// window is the window's own.
bool help_window_take_key(QObject* watched, QEvent* event);

class HelpWindow : public QWidget {
 public:
  static constexpr USHORT USING_HELP_PAGE = 0;  // the page shown that is no panel of the library

  HelpWindow(HWND instance, std::shared_ptr<const HelpLibrary> library, const QString& title, bool showPanelIds);

  // Each shows the window in front, with the keyboard. show_panel is false
  // (and changes nothing) for a panel the library does not hold.
  bool show_panel(USHORT number);
  void show_using_help();
  void show_index();
  void show_contents();
  void go_back();
  void go_forward();
  void show_keys_help();
  // Hides the window and gives the keyboard back to the window it came from.
  void dismiss();

  // What the reader sees, for the test seam.
  USHORT page() const;
  QString heading() const;
  QString text() const;
  QString side_pane() const;  // "contents" or "index"
  QStringList index_entries() const;  // those the filter leaves, in order
  bool can_go_back() const;
  bool can_go_forward() const;
  QPushButton* button(const QString& label) const;  // by its label without the mnemonic

  // A key pressed in any part of the window, whichever has the focus: true
  // when it is one of the window's own (Esc, F1, Alt+Left, Alt+Right ...).
  bool take_key(QObject* watched, const QKeyEvent& key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_buttons(QBoxLayout* row);
  void build_contents();
  void build_index();
  void open_page(USHORT page, bool remember);
  void open_link(const QUrl& link);
  void filter_index(const QString& text);
  void open_chosen_index_entry();
  void present();
  void update_buttons();

  HWND instance_;
  std::shared_ptr<const HelpLibrary> library_;
  bool showPanelIds_;
  std::vector<USHORT> history_;  // pages read, in order
  std::size_t historyAt_ = 0;    // the page shown, an index into history_
  QPointer<QWidget> cameFrom_;   // the window active before this one was brought up
  QSize wanted_;                 // the size it is given where the screen has room beside the asker
  std::vector<std::pair<QString, QPushButton*>> buttons_;
  QLabel* heading_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  HelpDocument* document_ = nullptr;  // the reading pane's
  QTabWidget* side_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QListWidget* index_ = nullptr;
};

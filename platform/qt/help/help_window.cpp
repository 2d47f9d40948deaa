// The help window on Qt: a row of buttons (Back, Forward, Contents, Index,
// Keys help, Using help), a side pane with the contents tree and the index
// with its filter box, and the reading pane, which shows a panel's title
// and its Markdown through Qt's own Markdown support. Links of the form
// panel:NUMBER lead to other panels; nothing is loaded from outside the
// library. Esc closes, Alt+Left and Alt+Right go back and forward, F1
// shows the page on using help.
#include "platform/qt/help/help_window.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_markdown.h"
#include "platform/qt/help/help_placement.h"
#include "platform/qt/windows/window_internal.h"

namespace {

// Builds the help window and runs it. Buttons, keys, links, the contents tree, the index and
// outside callers all reach a page through open_page, which keeps the history, fills the heading
// and the document, marks the page in the contents and refreshes Back and Forward. The show_
// methods then call present to place the window and take the keyboard, and dismiss hands the
// keyboard back. Closing only hides the window, so history, filter and chosen tab are still there
// at the next call.
constexpr int PANEL_ROLE = Qt::UserRole;  // an entry's panel number
// Sizes in characters of the window's font, so that they grow with it.
constexpr int WINDOW_COLUMNS = 125;
constexpr int WINDOW_LINES = 36;
constexpr int SIDE_PANE_COLUMNS = 42;
constexpr qreal HEADING_SCALE = 1.8;  // above the panels' own headings, which Qt makes up to 1.7 times larger
constexpr int CONTENTS_TAB = 0;
constexpr int INDEX_TAB = 1;
constexpr char PANEL_SCHEME[] = "panel";

// A row of the button table. The action is a member pointer without arguments, so one loop can
// connect all the buttons.
struct HelpButton {
  const char* label;  // with its mnemonic
  const char* tip;
  void (HelpWindow::*action)();
};
// The order here is the order on screen. A label without its & is also the name under which
// button() finds the button.
const HelpButton HELP_BUTTONS[] = {
    // label          tool tip                                       action
    {"&Back",         "The panel read before this one (Alt+Left)",   &HelpWindow::go_back},
    {"&Forward",      "The panel read after this one (Alt+Right)",   &HelpWindow::go_forward},
    {"&Contents",     "Every panel, in the order of the book",       &HelpWindow::show_contents},
    {"&Index",        "Every panel by its title, with a filter",     &HelpWindow::show_index},
    {"&Keys help",    "The keys of the program",                     &HelpWindow::show_keys_help},
    {"&Using help",   "How to use this window (F1)",                 &HelpWindow::show_using_help},
};

QString without_mnemonic(const char* label) { return QString::fromUtf8(label).remove(u'&'); }

// Gives a reference even when the library could not be loaded; the static empty vector outlives
// the call, so callers can loop without a test for null.
const std::vector<HelpPanel>& panels_of(const std::shared_ptr<const HelpLibrary>& library) {
  static const std::vector<HelpPanel> none;
  return library ? library->panels : none;
}

QString panel_title(const HelpPanel& panel) { return QString::fromUtf8(panel.title.data(), int(panel.title.size())); }

}  // namespace

// Builds the parts before anything uses them: update_buttons at the end looks up Back and Forward,
// which build_buttons has registered. No page is opened here, so the history starts empty and both
// are disabled.
HelpWindow::HelpWindow(HWND instance, std::shared_ptr<const HelpLibrary> library, const QString& title,
                       bool showPanelIds)
    : instance_(instance), library_(std::move(library)), showPanelIds_(showPanelIds) {
  setWindowTitle(title);
  auto* column = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  column->addLayout(row);
  build_buttons(row);

  auto* splitter = new QSplitter(this);
  column->addWidget(splitter, 1);
  side_ = new QTabWidget(splitter);
  build_contents();
  build_index();
  auto* reading = new QWidget(splitter);
  auto* readingColumn = new QVBoxLayout(reading);
  readingColumn->setContentsMargins(0, 0, 0, 0);
  heading_ = new QLabel(reading);
  // A title is shown letter for letter; the label's automatic format could take a title with tags
  // in it for rich text.
  heading_->setTextFormat(Qt::PlainText);
  heading_->setWordWrap(true);
  QFont headingFont = heading_->font();
  headingFont.setPointSizeF(headingFont.pointSizeF() * HEADING_SCALE);
  headingFont.setBold(true);
  heading_->setFont(headingFont);
  readingColumn->addWidget(heading_);
  // The reading pane: the window follows its links; its document loads
  // nothing.
  browser_ = new QTextBrowser(reading);
  // The browser is the document's parent and so deletes it.
  document_ = new HelpDocument(browser_);
  browser_->setDocument(document_);
  // With this off the browser only reports a click and does not try to load panel:12 as a source
  // itself; open_link decides what happens.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  readingColumn->addWidget(browser_, 1);
  QObject::connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) { open_link(link); });
  QFontMetrics metrics(font());
  QSize preferred(metrics.averageCharWidth() * WINDOW_COLUMNS, metrics.height() * WINDOW_LINES);
  int sidePane = metrics.averageCharWidth() * SIDE_PANE_COLUMNS;
  // Only the reading pane takes up extra width when the window grows.
  splitter->setStretchFactor(1, 1);
  // With an average character 8 pels wide the window prefers 125 * 8 = 1000 pels, of which the
  // side pane gets 42 * 8 = 336 and the reading pane 664.
  splitter->setSizes({sidePane, preferred.width() - sidePane});

  const QScreen* screen = QGuiApplication::primaryScreen();
  // At most nine tenths of the available area each way: 1920 by 1040 allows 1728 by 936. The size
  // kept in wanted_ leaves out the window's frame, which help_place_window adds.
  QSize room = screen ? screen->availableGeometry().size() * 9 / 10 : preferred;
  wanted_ = preferred.boundedTo(room);
  resize(wanted_);
  update_buttons();
}

void HelpWindow::build_buttons(QBoxLayout* row) {
  for (const HelpButton& entry : HELP_BUTTONS) {
    auto* button = new QPushButton(QString::fromUtf8(entry.label), this);
    button->setToolTip(QString::fromUtf8(entry.tip));
    button->setAutoDefault(false);
    auto action = entry.action;
    QObject::connect(button, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    row->addWidget(button);
    buttons_.emplace_back(without_mnemonic(entry.label), button);
  }
  row->addStretch();
}

// The contents: the panels in library order, each under the nearest panel
// before it of a lower level.
void HelpWindow::build_contents() {
  contents_ = new QTreeWidget(side_);
  contents_->setHeaderHidden(true);
  std::vector<QTreeWidgetItem*> parents;
  for (const HelpPanel& panel : panels_of(library_)) {
    // Keeps just the ancestors of this panel: for levels 1, 2, 3, 2 the vector is cut to 0, 1, 2
    // and 1 entries, so the fourth panel lands under the first. This relies on levels that start
    // at 1 and go down by no more than one step at a time, as resize would otherwise fill the gap
    // with null parents.
    parents.resize(std::size_t(panel.level - 1));
    auto* item = parents.empty() ? new QTreeWidgetItem(contents_) : new QTreeWidgetItem(parents.back());
    item->setText(0, panel_title(panel));
    item->setToolTip(0, panel_title(panel));  // a long title is cut in the pane
    item->setData(0, PANEL_ROLE, panel.number);
    parents.push_back(item);
  }
  contents_->expandAll();
  QObject::connect(contents_, &QTreeWidget::itemActivated, this,
                   [this](QTreeWidgetItem* item) { open_page(USHORT(item->data(0, PANEL_ROLE).toUInt()), true); });
  side_->addTab(contents_, QStringLiteral("Contents"));
}

// The index: every panel by its title, alphabetically, under a filter box.
void HelpWindow::build_index() {
  auto* page = new QWidget(side_);
  auto* column = new QVBoxLayout(page);
  filter_ = new QLineEdit(page);
  filter_->setPlaceholderText(QStringLiteral("Type to filter"));
  filter_->setClearButtonEnabled(true);
  index_ = new QListWidget(page);
  column->addWidget(filter_);
  column->addWidget(index_, 1);
  std::vector<const HelpPanel*> panels;
  for (const HelpPanel& panel : panels_of(library_)) panels.push_back(&panel);
  // Compares by the rules of the user's locale; panels with equal titles stay in library order
  // because the sort is stable.
  std::stable_sort(panels.begin(), panels.end(), [](const HelpPanel* a, const HelpPanel* b) {
    return QString::localeAwareCompare(panel_title(*a), panel_title(*b)) < 0;
  });
  for (const HelpPanel* panel : panels) {
    auto* item = new QListWidgetItem(panel_title(*panel), index_);
    item->setToolTip(panel_title(*panel));
    item->setData(PANEL_ROLE, panel->number);
  }
  QObject::connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) { filter_index(text); });
  QObject::connect(filter_, &QLineEdit::returnPressed, this, [this] { open_chosen_index_entry(); });
  QObject::connect(index_, &QListWidget::itemActivated, this, [this] { open_chosen_index_entry(); });
  side_->addTab(page, QStringLiteral("Index"));
  // Comes after the list is filled: an empty filter shows every entry and makes the first one
  // current, so Enter works before anything is typed.
  filter_index({});
}

// Matches the trimmed text anywhere in a title, whatever its case: " PRINT " finds "Fingerprints".
// Entries are hidden, not removed, so a shorter filter brings them back.
void HelpWindow::filter_index(const QString& text) {
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < index_->count(); ++i) {
    QListWidgetItem* item = index_->item(i);
    bool shown = item->text().contains(text.trimmed(), Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && first == nullptr) first = item;
  }
  // The first match becomes current, ready for Enter in the filter box. Without a match this is
  // null, and Enter then does nothing.
  index_->setCurrentItem(first);
}

void HelpWindow::open_chosen_index_entry() {
  QListWidgetItem* item = index_->currentItem();
  if (item != nullptr && !item->isHidden()) open_page(USHORT(item->data(PANEL_ROLE).toUInt()), true);
}

// Looks the number up before open_page, which would otherwise put an unknown one in the history
// and show the page on using help for it.
bool HelpWindow::show_panel(USHORT number) {
  if (!library_ || library_->find(number) == nullptr) return false;
  open_page(number, true);
  present();
  return true;
}

void HelpWindow::show_using_help() {
  open_page(USING_HELP_PAGE, true);
  present();
}

// The side panes need something in the reading pane beside them: the
// library's first panel, when nothing has been read yet.
void HelpWindow::show_contents() {
  if (history_.empty() && library_ && !library_->panels.empty()) open_page(library_->panels.front().number, true);
  side_->setCurrentIndex(CONTENTS_TAB);
  present();
  contents_->setFocus();
}

void HelpWindow::show_index() {
  if (history_.empty() && library_ && !library_->panels.empty()) open_page(library_->panels.front().number, true);
  side_->setCurrentIndex(INDEX_TAB);
  present();
  filter_->setFocus();
  // The old filter text stays but is selected, so typing replaces it.
  filter_->selectAll();
}

void HelpWindow::go_back() {
  // Moves the position first and opens without remembering. With pages 5, 8, 9 read and 9 shown,
  // Back shows 8 and keeps 9 for Forward.
  if (can_go_back()) open_page(history_[--historyAt_], false);
}

void HelpWindow::go_forward() {
  if (can_go_forward()) open_page(history_[++historyAt_], false);
}

// Asks the associated window at each call, since its answer may change. No panel, or one the
// library lacks, gives a beep and leaves the page as it is.
void HelpWindow::show_keys_help() {
  USHORT panel = help_query_keys_panel(instance_);
  if (panel == 0 || !show_panel(panel)) QApplication::beep();
}

void HelpWindow::open_link(const QUrl& link) {
  bool isNumber = false;
  uint number = link.path().toUInt(&isNumber);
  // The range is tested before the cast to USHORT: panel:70000 would otherwise wrap round to panel
  // 4464.
  if (link.scheme() != QLatin1String(PANEL_SCHEME) || !isNumber || number > 0xFFFF || !show_panel(USHORT(number)))
    QApplication::beep();  // a link that leads nowhere
}

// Shows a page in the reading pane; remember adds it to the history after
// the page shown, dropping the pages ahead of it.
void HelpWindow::open_page(USHORT page, bool remember) {
  if (remember) {
    // With 5, 8, 9 in the history and 8 shown, opening 12 leaves 5, 8, 12. An empty history must
    // be skipped, as resizing it to 1 would invent a visit to page 0.
    if (!history_.empty()) history_.resize(historyAt_ + 1);
    // Opening the page already shown adds no second entry, so Back never seems to do nothing.
    if (history_.empty() || history_.back() != page) history_.push_back(page);
    historyAt_ = history_.size() - 1;
  }
  const HelpPanel* panel = page != USING_HELP_PAGE && library_ ? library_->find(page) : nullptr;
  if (panel != nullptr) {
    QString title = panel_title(*panel);
    heading_->setText(showPanelIds_ ? QString::number(page) + QStringLiteral(": ") + title : title);
    document_->set_markdown(panel->markdown);
  } else {
    heading_->setText(QStringLiteral("Using help"));
    document_->set_markdown(HELP_USING_PAGE);
  }
  browser_->moveCursor(QTextCursor::Start);
  // Marks the page in the contents however it was reached. Making an item current does not
  // activate it, so this does not come back into open_page. When no entry has the number, the
  // earlier mark stays.
  for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it)
    if ((*it)->data(0, PANEL_ROLE).toUInt() == page) contents_->setCurrentItem(*it);
  update_buttons();
}

void HelpWindow::update_buttons() {
  // The names must match HELP_BUTTONS without the &, because button() returns null for any other.
  button(QStringLiteral("Back"))->setEnabled(can_go_back());
  button(QStringLiteral("Forward"))->setEnabled(can_go_forward());
}

// Shows the window in front, with the keyboard, remembering which window
// had it before.
void HelpWindow::present() {
  // Read before this window is activated. When the help window is itself active, as after a click
  // on a link, the earlier asker is kept.
  QWidget* active = QApplication::activeWindow();
  if (active != nullptr && active != this) cameFrom_ = active;
  // Without an asker this does nothing, and the window keeps its place.
  help_place_window(this, wanted_, cameFrom_);
  show();
  win_raise(this);
  activateWindow();
}

void HelpWindow::dismiss() {
  hide();
  // The QPointer is null once that window is destroyed. One that is hidden or disabled, for
  // example behind a modal dialog, is not activated.
  if (cameFrom_ && cameFrom_->isVisible() && !win_top_level_disabled(cameFrom_)) cameFrom_->activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  // Refuses Qt's own close and hides instead, so the window lives on and the keyboard still goes
  // back.
  event->ignore();
  dismiss();
}

bool help_window_take_key(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (event->type() != QEvent::KeyPress || widget == nullptr) return false;
  // HelpWindow declares no Q_OBJECT, so qobject_cast could not tell it from a plain QWidget.
  auto* window = dynamic_cast<HelpWindow*>(widget->window());
  return window != nullptr && window->take_key(watched, *static_cast<QKeyEvent*>(event));
}

// Modifiers are compared exactly, so Shift+Esc or Ctrl+Alt+Left is left to the focused widget.
// Alt+Left counts as taken even when there is no page to go back to. Down is taken only in the
// filter box, so that lists and the reading pane keep their arrow keys.
bool HelpWindow::take_key(QObject* watched, const QKeyEvent& key) {
  bool alt = key.modifiers() == Qt::AltModifier;
  bool plain = key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier;
  if (plain && key.key() == Qt::Key_Escape) dismiss();
  else if (plain && key.key() == Qt::Key_F1) show_using_help();
  else if (alt && key.key() == Qt::Key_Left) go_back();
  else if (alt && key.key() == Qt::Key_Right) go_forward();
  else if (watched == filter_ && plain && key.key() == Qt::Key_Down) index_->setFocus();
  else return false;
  return true;
}

// Before anything is opened this gives 0, the same as for the page on using help.
USHORT HelpWindow::page() const { return history_.empty() ? USING_HELP_PAGE : history_[historyAt_]; }
QString HelpWindow::heading() const { return heading_->text(); }
QString HelpWindow::text() const { return browser_->toPlainText(); }
QString HelpWindow::side_pane() const {
  return side_->currentIndex() == INDEX_TAB ? QStringLiteral("index") : QStringLiteral("contents");
}

QStringList HelpWindow::index_entries() const {
  QStringList entries;
  for (int i = 0; i < index_->count(); ++i)
    if (!index_->item(i)->isHidden()) entries << index_->item(i)->text();
  return entries;
}

bool HelpWindow::can_go_back() const { return !history_.empty() && historyAt_ > 0; }
// Adding 1 on the left keeps an empty history right: 1 < 0 is false, while size() - 1 would wrap
// to a huge unsigned number.
bool HelpWindow::can_go_forward() const { return historyAt_ + 1 < history_.size(); }

QPushButton* HelpWindow::button(const QString& label) const {
  for (const auto& [name, button] : buttons_)
    if (name == label) return button;
  return nullptr;
}

// The action bar by keyboard, as a desktop's menu bar works: F10 or Alt
// pressed alone enters and leaves it with its first item highlighted; Left
// and Right move over every item, pull-downs and commands alike, wrapping
// at the ends (with a pull-down open, the next pull-down opens); Down or
// Enter opens a pull-down; Enter chooses a command; a mnemonic letter
// chooses its item; Esc in a pull-down goes back to its item, Esc on the
// bar leaves it. Alt and a letter stay Qt's shortcuts. Qt's own keyboard
// mode is switched off (it stops on commands and knows no F10).
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <vector>

#include "platform/qt/windows/accessibility.h"
#include "platform/qt/windows/frame_window.h"
#include "platform/qt/windows/window_internal.h"

namespace {

// The application's style without Qt's Alt navigation, which would fight ours.
class NoAltNavigationStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

class ActionBar : public QMenuBar {
 public:
  ActionBar() {
    auto* style = new NoAltNavigationStyle;
    style->setParent(this);
    setStyle(style);
  }

  QAction* highlighted() const { return highlighted_ ? highlighted_.data() : activeAction(); }

  // A pull-down of this bar: Esc in it comes back to its item.
  void watch(QMenu* pulldown) {
    pulldown->installEventFilter(this);
    connect(pulldown, &QMenu::aboutToShow, this, [this] { remember_focus(); });
    connect(pulldown, &QMenu::aboutToHide, this, [this, pulldown] { pulldown_hidden(pulldown); });
  }

  // F10 and Alt alone, from the window's keyboard; true when they were the bar's.
  bool take_window_key(const QKeyEvent& key, bool altAlone) {
    bool f10 = key.key() == Qt::Key_F10 && key.modifiers() == Qt::NoModifier;
    if (!f10 && !altAlone) return false;
    if (altAlone || (key.type() == QEvent::KeyPress && !key.isAutoRepeat())) toggle();
    return true;
  }

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenuBar::initStyleOption(option, action);
    if (action == highlighted_ && isEnabled()) option->state |= QStyle::State_Selected | QStyle::State_Sunken;
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (take_window_key(*event, false)) return;
    QAction* current = open_menu_action() ? open_menu_action() : highlighted_.data();
    if (current == nullptr) return QMenuBar::keyPressEvent(event);
    switch (event->key()) {
      case Qt::Key_Left: move(current, -1); break;
      case Qt::Key_Right: move(current, +1); break;
      case Qt::Key_Down:
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (current->menu() != nullptr) open(current);
        else if (event->key() != Qt::Key_Down) choose(current);
        break;
      case Qt::Key_Escape: leave(); break;
      default:
        if (QAction* named = action_of_letter(event->text())) {
          if (named->menu() != nullptr) open(named);
          else choose(named);
        }
        break;
    }
    event->accept();
  }

  void keyReleaseEvent(QKeyEvent* event) override {
    if (!take_window_key(*event, input_alt_alone(*event))) QMenuBar::keyReleaseEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    QMenuBar::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && open_menu_action() == nullptr) highlight(nullptr);
  }

  void mousePressEvent(QMouseEvent* event) override {
    highlight(nullptr);
    QMenuBar::mousePressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && event->type() == QEvent::KeyPress &&
                                                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
      escapedFrom_ = menu;
    return QMenuBar::eventFilter(watched, event);
  }

 private:
  QAction* open_menu_action() const {
    QAction* active = activeAction();
    return active != nullptr && active->menu() != nullptr && active->menu()->isVisible() ? active : nullptr;
  }

  std::vector<QAction*> items() const {
    std::vector<QAction*> shown;
    for (QAction* action : actions())
      if (action->isVisible() && !action->isSeparator()) shown.push_back(action);
    return shown;
  }

  QAction* action_of_letter(const QString& text) const {
    if (text.size() != 1 || !text[0].isLetterOrNumber()) return nullptr;
    QKeySequence wanted = QKeySequence::mnemonic(QStringLiteral("&") + text);
    for (QAction* action : items())
      if (action->isEnabled() && QKeySequence::mnemonic(action->text()) == wanted) return action;
    return nullptr;
  }

  void remember_focus() {
    QWidget* focus = QApplication::focusWidget();
    if (!savedFocus_ && focus != nullptr && focus != this) savedFocus_ = focus;
  }

  void highlight(QAction* action) {
    highlighted_ = action;
    update();
    access_highlight(this, action);  // as a menu bar tells of its current item
  }

  void toggle() {
    if (highlighted_ || open_menu_action()) return leave();
    std::vector<QAction*> shown = items();
    if (shown.empty() || win_top_level_disabled(this)) return;
    remember_focus();
    highlight(shown.front());
    setFocus(Qt::MenuBarFocusReason);
  }

  void leave() {
    if (QAction* open = open_menu_action()) {
      moving_ = true;
      open->menu()->hide();
      moving_ = false;
    }
    highlight(nullptr);
    give_back_focus();
  }

  // The keyboard goes back where it was before the bar took it.
  void give_back_focus() {
    QWidget* back = savedFocus_ ? savedFocus_.data() : window()->focusProxy();
    savedFocus_ = nullptr;
    if (hasFocus() && back != nullptr) back->setFocus(Qt::MenuBarFocusReason);
  }

  void move(QAction* from, int step) {
    std::vector<QAction*> shown = items();
    auto at = std::find(shown.begin(), shown.end(), from);
    if (at == shown.end()) return;
    int count = int(shown.size());
    QAction* next = shown[std::size_t((int(at - shown.begin()) + step + count) % count)];
    bool wasOpen = open_menu_action() != nullptr;
    if (wasOpen) {
      moving_ = true;
      from->menu()->hide();
      moving_ = false;
    }
    if (wasOpen && next->menu() != nullptr) return open(next);
    highlight(next);
    setFocus(Qt::MenuBarFocusReason);
  }

  void open(QAction* action) {
    if (!action->isEnabled()) return;
    remember_focus();
    highlight(action);
    setActiveAction(action);  // Qt shows the pull-down below its item
    QMenu* menu = action->menu();
    for (QAction* item : menu->actions()) {
      if (item->isEnabled() && !item->isSeparator()) {
        menu->setActiveAction(item);
        break;
      }
    }
  }

  void choose(QAction* action) {
    leave();
    if (action->isEnabled()) action->trigger();
  }

  // Esc leaves the bar highlighting the item of the pull-down; a choice or
  // a click elsewhere leaves the bar.
  void pulldown_hidden(QMenu* pulldown) {
    if (moving_) return;
    bool escaped = escapedFrom_ == pulldown;
    escapedFrom_ = nullptr;
    if (!escaped) {
      highlight(nullptr);
      give_back_focus();
      return;
    }
    highlight(pulldown->menuAction());
    setFocus(Qt::MenuBarFocusReason);
  }

  QPointer<QAction> highlighted_;  // the item the keyboard is on, no pull-down open
  QPointer<QWidget> savedFocus_;   // where the keyboard goes back on leaving
  QPointer<QMenu> escapedFrom_;    // the pull-down Esc is closing
  bool moving_ = false;            // a pull-down is closed to move to another item
};

ActionBar* action_bar_of(const QWidget* widget) {
  auto* frame = widget != nullptr ? dynamic_cast<const FrameWindow*>(widget->window()) : nullptr;
  return frame != nullptr ? dynamic_cast<ActionBar*>(frame->actionBar()) : nullptr;
}

}  // namespace

QMenuBar* actionbar_create(FrameWindow* frame) {
  auto* bar = new ActionBar;
  bar->setNativeMenuBar(false);  // our window draws its own action bar
  frame->setActionBar(bar);
  return bar;
}

QAction* actionbar_highlighted(const QMenuBar* bar) {
  auto* ours = dynamic_cast<const ActionBar*>(bar);
  return ours != nullptr ? ours->highlighted() : bar->activeAction();
}

void actionbar_watch(QMenuBar* bar, QMenu* pulldown) {
  if (auto* ours = dynamic_cast<ActionBar*>(bar)) ours->watch(pulldown);
}

bool actionbar_take_key(const QWidget* target, const QKeyEvent& key, bool altAlone) {
  ActionBar* bar = action_bar_of(target);
  return bar != nullptr && bar->isVisible() && !win_top_level_disabled(bar) && bar->take_window_key(key, altAlone);
}

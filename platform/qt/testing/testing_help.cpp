// The test seam's view of the help manager: what its help window shows,
// its buttons, and a library read as the help manager reads it, with the
// links and text that Qt's Markdown makes of each panel.
#include <QFile>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>

#include "platform/qt/help/help_manager_internal.h"
#include "platform/qt/help/help_markdown.h"
#include "platform/qt/help/help_window.h"
#include "platform/testing/testing.h"

namespace pmtest {
namespace {

HelpWindow* first_help_window() {
  HWND instance = help_first_instance();
  return instance != 0 ? help_window_of(instance, false) : nullptr;
}

// The targets of the links in a panel's Markdown, as Qt reads them.
std::vector<std::string> markdown_links(const QTextDocument& document) {
  std::vector<std::string> links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      QString target = fragment.fragment().charFormat().anchorHref();
      if (!target.isEmpty() && (links.empty() || links.back() != target.toStdString()))
        links.push_back(target.toStdString());
    }
  }
  return links;
}

}  // namespace

HelpWindowView help_window() {
  HelpWindowView view;
  HelpWindow* window = first_help_window();
  if (window == nullptr) return view;
  view.exists = true;
  view.shown = window->isVisible();
  view.title = window->windowTitle().toStdString();
  view.page = window->page();
  view.heading = window->heading().toStdString();
  view.text = window->text().toStdString();
  view.sidePane = window->side_pane().toStdString();
  for (const QString& entry : window->index_entries()) view.index.push_back(entry.toStdString());
  view.canGoBack = window->can_go_back();
  view.canGoForward = window->can_go_forward();
  return view;
}

void press_help_button(const char* label) {
  HelpWindow* window = first_help_window();
  QPushButton* button = window != nullptr ? window->button(QString::fromUtf8(label)) : nullptr;
  if (button != nullptr) button->click();
}

HelpLibraryView read_help_library(const std::string& path) {
  HelpLibraryView view;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    view.error = "cannot be read";
    return view;
  }
  QByteArray bytes = file.readAll();
  HelpLibraryRead read = hlp_read_library(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  view.error = read.error;
  for (const HelpPanel& panel : read.library.panels) {
    HelpDocument document;
    document.set_markdown(panel.markdown);
    view.panels.push_back({panel.number, panel.title, markdown_links(document), document.toPlainText().toStdString()});
  }
  return view;
}

}  // namespace pmtest

// How a help panel becomes a text document: one place, used by the help
// window, the test seam and the fuzz target alike. Qt types may appear
// here: this header is for platform/ and its tests only.
#pragma once
#include <QTextDocument>
#include <string_view>

// A panel's document: Markdown (UTF-8) in GitHub's dialect without HTML,
// so that a tag in a panel is text like any other; and it loads no image,
// style sheet or other resource, so that a panel reaches nothing outside
// the library.
class HelpDocument : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;
  void set_markdown(std::string_view markdown);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

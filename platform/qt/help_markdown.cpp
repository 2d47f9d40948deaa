// A help panel's Markdown as a text document: see help_markdown.h.
#include "platform/qt/help_markdown.h"

#include <QString>
#include <QTextDocument>

void help_set_markdown(QTextDocument& document, std::string_view markdown) {
  constexpr auto FEATURES = QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                            QTextDocument::MarkdownNoHTML);
  document.setMarkdown(QString::fromUtf8(markdown.data(), qsizetype(markdown.size())), FEATURES);
}

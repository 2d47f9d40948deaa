// A help panel as a text document: see help_markdown.h.
#include "platform/qt/help/help_markdown.h"

#include <QByteArray>
#include <QImage>
#include <QString>

void HelpDocument::set_markdown(std::string_view markdown) {
  constexpr auto FEATURES = QTextDocument::MarkdownFeatures(QTextDocument::MarkdownDialectGitHub |
                                                            QTextDocument::MarkdownNoHTML);
  setMarkdown(QString::fromUtf8(markdown.data(), qsizetype(markdown.size())), FEATURES);
}

// Every resource is an empty one, and an image one transparent pel: with
// no answer, or no picture, Qt reads the file a panel names itself (a FIFO
// waits for good, /dev/zero never ends).
QVariant HelpDocument::loadResource(int type, const QUrl&) {
  if (type != QTextDocument::ImageResource) return QVariant(QByteArray());
  QImage nothing(1, 1, QImage::Format_ARGB32);
  nothing.fill(Qt::transparent);
  return nothing;
}

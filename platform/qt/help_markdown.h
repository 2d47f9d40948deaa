// How a help panel's Markdown becomes a text document: one place, used by
// the help window, the test seam and the fuzz target alike. Qt types may
// appear here: this header is for platform/ and its tests only.
#pragma once
#include <string_view>

class QTextDocument;

// Sets the document to the Markdown (UTF-8), in GitHub's dialect without
// HTML: a tag in a panel is text like any other.
void help_set_markdown(QTextDocument& document, std::string_view markdown);

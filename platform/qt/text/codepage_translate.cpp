// WinCpTranslateString: texts between code page 437 and UTF-8, through the
// code page table of codepage.cpp.
#include <QString>
#include <cstring>
#include <string>

#include "platform/api/win_codepage.h"
#include "platform/qt/text/codepage.h"

namespace {

constexpr char NO_BYTE = '\x1A';  // SUB

// UTF-8 as Qt reads it: a byte that is no well-formed UTF-8 is U+FFFD,
// which code page 437 has no byte for either.
std::string utf8_to_cp437(const char* source) {
  const QString text = QString::fromUtf8(source);
  std::string bytes;
  for (auto at = text.cbegin(); at != text.cend(); ++at) {
    if (at->isHighSurrogate() && at + 1 != text.cend() && (at + 1)->isLowSurrogate()) {
      ++at;
      bytes += NO_BYTE;
      continue;
    }
    int byte = qchar_to_cp437(*at);
    bytes += byte < 0 ? NO_BYTE : char(byte);
  }
  return bytes;
}

}  // namespace

BOOL WinCpTranslateString(HAB, ULONG cpSource, PCSZ source, ULONG cpDest, ULONG destSize, PSZ dest) {
  if (source == nullptr || dest == nullptr || destSize == 0) return FALSE;
  dest[0] = '\0';
  std::string translated;
  if (cpSource == CP_UTF8 && cpDest == CP_437)
    translated = utf8_to_cp437(source);
  else if (cpSource == CP_437 && cpDest == CP_UTF8)
    translated = cp437_to_qstring(source).toUtf8().toStdString();
  else if (cpSource == cpDest && (cpSource == CP_437 || cpSource == CP_UTF8))
    translated = source;
  else
    return FALSE;
  const std::size_t length = std::min<std::size_t>(translated.size(), destSize - 1);
  std::memcpy(dest, translated.data(), length);
  dest[length] = '\0';
  return length == translated.size() ? TRUE : FALSE;
}

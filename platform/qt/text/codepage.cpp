// Code page 437 <-> Unicode: one constant table of the 256 characters and
// its reverse, built once.
#include "platform/qt/text/codepage.h"
#include "platform/qt/text/codepage_utf8.h"

#include <QList>
#include <array>
#include <cstring>
#include <unordered_map>

namespace {

// The Unicode character of each cp437 byte; the control bytes below 0x20
// and 0x7F stand for themselves, as keyboard and file texts use them.
constexpr std::array<char16_t, 256> CP437_TO_UNICODE = {
    // x0      x1      x2      x3      x4      x5      x6      x7      x8      x9      xA      xB      xC      xD      xE      xF
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,  // 00-0F
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,  // 10-1F
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 20-2F
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 30-3F
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 40-4F
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 50-5F
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 60-6F
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,  // 70-7F
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 80-8F
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 90-9F
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A0-AF
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B0-BF
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C0-CF
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D0-DF
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E0-EF
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F0-FF
};

const std::unordered_map<char32_t, unsigned char>& unicode_to_cp437() {
  static const auto reverse = [] {
    std::unordered_map<char32_t, unsigned char> map;
    for (int byte = 0; byte < 256; ++byte) map.emplace(CP437_TO_UNICODE[byte], static_cast<unsigned char>(byte));
    return map;
  }();
  return reverse;
}

int codepoint_to_cp437(char32_t codepoint) {
  const auto& reverse = unicode_to_cp437();
  auto found = reverse.find(codepoint);
  return found == reverse.end() ? -1 : found->second;
}

// The bounds of a well-formed UTF-8 sequence by its first byte: how many
// bytes follow, and the range of the second (the later ones are 80 to BF).
struct Utf8Lead {
  unsigned char first, last;  // of the leading byte
  int following;
  unsigned char secondLow, secondHigh;
};
constexpr Utf8Lead UTF8_LEADS[] = {
    // lead bytes   following  second byte
    {0xC2, 0xDF,    1,         0x80, 0xBF},
    {0xE0, 0xE0,    2,         0xA0, 0xBF},
    {0xE1, 0xEC,    2,         0x80, 0xBF},
    {0xED, 0xED,    2,         0x80, 0x9F},  // not the surrogates
    {0xEE, 0xEF,    2,         0x80, 0xBF},
    {0xF0, 0xF0,    3,         0x90, 0xBF},
    {0xF1, 0xF3,    3,         0x80, 0xBF},
    {0xF4, 0xF4,    3,         0x80, 0x8F},  // not beyond U+10FFFF
};

// The length of the well-formed UTF-8 sequence at text, 0 when none starts there.
int utf8_sequence_length(const unsigned char* text) {
  for (const Utf8Lead& lead : UTF8_LEADS) {
    if (text[0] < lead.first || text[0] > lead.last) continue;
    if (text[1] < lead.secondLow || text[1] > lead.secondHigh) return 0;
    for (int i = 2; i <= lead.following; ++i)
      if (text[i] < 0x80 || text[i] > 0xBF) return 0;
    return lead.following + 1;
  }
  return 0;
}

}  // namespace

QString title_to_qstring(const char* text) {
  if (text == nullptr) return {};
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  QString out;
  while (*bytes != 0) {
    if (int length = utf8_sequence_length(bytes)) {  // stops at the NUL, which no sequence holds
      out += QString::fromUtf8(reinterpret_cast<const char*>(bytes), length);
      bytes += length;
    } else {
      out += cp437_to_qchar(*bytes++);
    }
  }
  return out;
}

QString cp437_to_qstring(const char* text, int length) {
  if (text == nullptr) return {};
  std::size_t count = length < 0 ? std::strlen(text) : static_cast<std::size_t>(length);
  QString out;
  out.reserve(static_cast<qsizetype>(count));
  for (std::size_t i = 0; i < count; ++i) out.append(cp437_to_qchar(static_cast<unsigned char>(text[i])));
  return out;
}

std::string qstring_to_cp437(const QString& text) {
  std::string out;
  const QList<uint> codepoints = text.toUcs4();  // a surrogate pair is one character, one '?'
  out.reserve(static_cast<std::size_t>(codepoints.size()));
  for (uint codepoint : codepoints) {
    int byte = codepoint_to_cp437(static_cast<char32_t>(codepoint));
    out.push_back(byte < 0 ? '?' : static_cast<char>(byte));
  }
  return out;
}

QChar cp437_to_qchar(unsigned char byte) { return QChar(CP437_TO_UNICODE[byte]); }

int qchar_to_cp437(QChar character) { return codepoint_to_cp437(character.unicode()); }

std::string cp437_to_utf8(const char* text) {
  std::string out;
  for (; text != nullptr && *text != 0; ++text) {
    const char32_t c = CP437_TO_UNICODE[static_cast<unsigned char>(*text)];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

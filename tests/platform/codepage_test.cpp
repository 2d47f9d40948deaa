// Code page 437 at the Qt boundary: every byte shows as its character and
// comes back as the same byte; characters without a byte become '?'.
#include <gtest/gtest.h>
#include <iconv.h>

#include <QSet>
#include <cstdint>
#include <string>

#include "platform/qt/text/codepage.h"
#include "platform/qt/text/codepage_utf8.h"

namespace {

TEST(Codepage, EveryByteRoundTrips) {
  for (int byte = 0; byte < 256; ++byte) {
    const char text[] = {static_cast<char>(byte)};
    QString shown = cp437_to_qstring(text, 1);
    ASSERT_EQ(shown.size(), 1) << "byte " << byte;
    EXPECT_EQ(qstring_to_cp437(shown), std::string(1, static_cast<char>(byte))) << "byte " << byte;
    EXPECT_EQ(qchar_to_cp437(shown[0]), byte) << "byte " << byte;
  }
}

TEST(Codepage, EveryByteIsItsOwnCharacter) {
  QSet<QChar> seen;
  for (int byte = 0; byte < 256; ++byte) seen.insert(cp437_to_qchar(static_cast<unsigned char>(byte)));
  EXPECT_EQ(seen.size(), 256);
}

// The system's own code page 437 (glibc's iconv) as the reference, one
// character at a time: the byte's character, -1 for a byte it refuses; the
// character's byte, -1 for a character with no byte.
class SystemCp437 {
 public:
  SystemCp437() : toUnicode_(iconv_open("UTF-32LE", "CP437")), fromUnicode_(iconv_open("CP437", "UTF-32LE")) {}
  ~SystemCp437() {
    if (ready()) {
      iconv_close(toUnicode_);
      iconv_close(fromUnicode_);
    }
  }
  bool ready() const { return toUnicode_ != NONE && fromUnicode_ != NONE; }
  long character_of(unsigned char byte) const {
    std::uint32_t character = 0;
    return convert(toUnicode_, reinterpret_cast<char*>(&byte), 1, reinterpret_cast<char*>(&character), 4) == 4
               ? long(character)
               : -1;
  }
  int byte_of(std::uint32_t character) const {
    unsigned char byte = 0;
    return convert(fromUnicode_, reinterpret_cast<char*>(&character), 4, reinterpret_cast<char*>(&byte), 1) == 1
               ? byte
               : -1;
  }

 private:
  static inline const iconv_t NONE = reinterpret_cast<iconv_t>(-1);
  // The bytes written, or -1 when iconv refuses the input.
  static long convert(iconv_t cd, char* in, std::size_t inLength, char* out, std::size_t outLength) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const std::size_t room = outLength;
    if (iconv(cd, &in, &inLength, &out, &outLength) == std::size_t(-1)) return -1;
    return long(room - outLength);
  }
  iconv_t toUnicode_;
  iconv_t fromUnicode_;
};

TEST(Codepage, EveryByteShowsTheSystemsCharacter) {
  SystemCp437 system;
  ASSERT_TRUE(system.ready()) << "the system's iconv has no CP437";
  for (int byte = 0; byte < 256; ++byte)
    EXPECT_EQ(long(cp437_to_qchar(static_cast<unsigned char>(byte)).unicode()), system.character_of(byte))
        << "byte " << byte;
}

// Every character Qt can hand over, surrogates apart: the byte the system
// gives it, or none.
TEST(Codepage, EveryCharacterBecomesTheSystemsByte) {
  SystemCp437 system;
  ASSERT_TRUE(system.ready()) << "the system's iconv has no CP437";
  for (std::uint32_t character = 0; character <= 0xFFFF; ++character) {
    if (character >= 0xD800 && character <= 0xDFFF) continue;
    EXPECT_EQ(qchar_to_cp437(QChar(char16_t(character))), system.byte_of(character)) << "character U+" << std::hex
                                                                                        << character;
  }
}

struct ByteCase {
  unsigned char byte;
  char16_t character;
};
const ByteCase BYTE_CASES[] = {
    // byte  character
    {0x41,   u'A'},
    {0x20,   u' '},
    {0x80,   u'\u00C7'},  // Ç
    {0x81,   u'\u00FC'},  // ü
    {0x82,   u'\u00E9'},  // é
    {0x8A,   u'\u00E8'},  // è
    {0x90,   u'\u00C9'},  // É
    {0x9B,   u'\u00A2'},  // ¢
    {0xA4,   u'\u00F1'},  // ñ
    {0xB0,   u'\u2591'},  // light shade
    {0xC9,   u'\u2554'},  // double box corner
    {0xE1,   u'\u00DF'},  // ß
    {0xE3,   u'\u03C0'},  // π
    {0xF8,   u'\u00B0'},  // °
    {0xFF,   u'\u00A0'},  // no-break space
};

TEST(Codepage, BytesShowTheirCharacters) {
  for (const ByteCase& c : BYTE_CASES) {
    EXPECT_EQ(cp437_to_qchar(c.byte), QChar(c.character)) << "byte " << int(c.byte);
    EXPECT_EQ(qchar_to_cp437(QChar(c.character)), c.byte) << "byte " << int(c.byte);
  }
}

TEST(Codepage, AWordWithAnAccentIsOneByteALetter) {
  const char word[] = "caf\x82";
  QString shown = cp437_to_qstring(word);
  EXPECT_EQ(shown, QString::fromUtf8("café"));
  EXPECT_EQ(shown.size(), 4);
  EXPECT_EQ(qstring_to_cp437(QString::fromUtf8("café")), std::string(word));
}

struct UnmappedCase {
  const char* name;
  const char* utf8;
  std::string cp437;
};
const UnmappedCase UNMAPPED_CASES[] = {
    // name               Unicode text (UTF-8)      cp437 bytes
    {"euro sign",         "5 €",                    "5 ?"},
    {"two ideographs",    "日本",                    "??"},
    {"outside the BMP",   "a\xF0\x9F\x98\x80z",     "a?z"},    // one character, one '?'
    {"mixed",             "Qu\xC3\xA9" "bec ✓",     "Qu\x82" "bec ?"},
};

TEST(Codepage, CharactersWithoutAByteBecomeQuestionMarks) {
  for (const UnmappedCase& c : UNMAPPED_CASES)
    EXPECT_EQ(qstring_to_cp437(QString::fromUtf8(c.utf8)), c.cp437) << c.name;
  EXPECT_EQ(qchar_to_cp437(QChar(u'\u20AC')), -1);
}

TEST(Codepage, LengthCountsBytesAndMinusOneStopsAtTheNul) {
  const char text[] = {'a', '\0', 'b'};
  EXPECT_EQ(cp437_to_qstring(text, 3), QString::fromUtf8("a\0b", 3));
  EXPECT_EQ(cp437_to_qstring(text, -1), QString("a"));
  EXPECT_EQ(cp437_to_qstring("abc", 2), QString("ab"));
  EXPECT_EQ(cp437_to_qstring("abc", 0), QString());
  EXPECT_EQ(cp437_to_qstring(nullptr), QString());
}

// A title may hold a profile's path, which is the file system's UTF-8; the
// program's own texts in it are cp437.
TEST(Codepage, TitlesReadFileNamesAsUtf8AndTheRestAsCp437) {
  struct Case {
    const char* name;
    const char* bytes;
    const char16_t* shown;
  };
  const Case cases[] = {
      {"ASCII", "Tavrolt - New Student", u"Tavrolt - New Student"},
      {"a path in UTF-8", "Tavrolt - /home/Zo\xC3\xAB/\xC3\xA9l\xC3\xA8ve.prs", u"Tavrolt - /home/Zoë/élève.prs"},
      {"three and four bytes", "\xE2\x82\xAC \xF0\x9F\x93\x9A", u"€ \U0001F4DA"},
      {"cp437 letters", "Caf\x82 M\x81ller", u"Café Müller"},
      {"a lone lead byte", "\xC3" "A", u"├A"},
      {"an overlong form", "\xC0\xAF", u"└»"},
      {"a surrogate's form", "\xED\xA0\x80", u"φáÇ"},
      {"cut at the end", "x\xE2\x82", u"xΓé"},
  };
  for (const Case& c : cases) EXPECT_EQ(title_to_qstring(c.bytes), QString::fromUtf16(c.shown)) << c.name;
}

}  // namespace

// Texts handed to libraries other than Qt (speech): every byte's character
// in UTF-8, the same as Qt's conversion gives.
TEST(Codepage, Utf8WithoutQtMatchesQtForEveryByte) {
  for (int byte = 1; byte < 256; ++byte) {
    const char text[] = {char(byte), 'a', '\0'};
    EXPECT_EQ(cp437_to_utf8(text), cp437_to_qstring(text).toStdString()) << "byte " << byte;
  }
  EXPECT_EQ(cp437_to_utf8("\x82l\x82phant"), "\xC3\xA9l\xC3\xA9phant");
  EXPECT_EQ(cp437_to_utf8(""), "");
  EXPECT_EQ(cp437_to_utf8(nullptr), "");
}

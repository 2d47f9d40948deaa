// Code page 437 at the Qt boundary: the program's texts are cp437 bytes,
// Qt's are Unicode. Every byte has a character; characters without a byte
// become '?'.
#pragma once
#include <QString>
#include <string>

// Converts cp437 bytes to Unicode; length -1 reads up to the NUL.
QString cp437_to_qstring(const char* text, int length = -1);
// A window title's bytes to Unicode. A title may hold a file name, which is
// the file system's bytes (UTF-8): each well-formed UTF-8 sequence of two
// to four bytes is read as UTF-8, every other byte as cp437.
QString title_to_qstring(const char* text);
// Converts Unicode to cp437 bytes; a character with no byte becomes '?'.
std::string qstring_to_cp437(const QString& text);
// One character each way; -1 when the character has no byte.
QChar cp437_to_qchar(unsigned char byte);
int qchar_to_cp437(QChar character);

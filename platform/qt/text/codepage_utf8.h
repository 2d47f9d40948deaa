// Code page 437 to UTF-8 without Qt, for the services that hand the
// program's texts to libraries other than Qt (speech).
#pragma once
#include <string>

std::string cp437_to_utf8(const char* text);

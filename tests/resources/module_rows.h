// Rows of the program's own module as one line of text each, so that a
// table test compares a whole row at once and a wrong value shows beside
// the row it belongs to.
#pragma once
#include <cstdio>
#include <string>

#include "platform/api/os2_types.h"

namespace rows {

inline std::string text_or_none(const char* text) { return text == nullptr ? "(none)" : "\"" + std::string(text) + "\""; }

inline std::string hex(ULONG value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "0x%08X", unsigned(value));
  return buffer;
}

}  // namespace rows

// Writing a small text file so that a failed write leaves the old one whole,
// as student profiles are written (student_profile.cpp).
#pragma once
#include <string>

// Writes the text as the whole file, exactly as write_profile writes a
// profile's lines: through a new file beside it that then takes its place
// (or in place, for a file with other names). False when it could not be
// written; the old file is then as it was.
bool write_file_safely(const char* path, const std::string& text);

// The word-length files "words2.dat" to "words14.dat": packed records of
// exactly N bytes for words of N letters, read whole into the word store.
#pragma once
#include "platform/api/os2_types.h"

// Loads the thirteen files from the current directory, shortest length
// first, into wordStore. The first file that cannot be opened, queried,
// given memory or read is reported in a box owned by owner, and loading
// stops there: the longer lengths keep count 0.
void load_word_files(HWND owner);

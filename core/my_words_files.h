// Where the teacher's own list is kept: for the user between runs, in the
// user's data folder (Tavrolt/my-words.txt, with the tick and the list
// dialogs' folder beside it), and in list files of the teacher's choosing.
// Files hold UTF-8 text, one entry a line.
#pragma once
#include <string>
#include <vector>

// Reads the kept list and tick into myWords. A missing file, or anything
// but a small regular file in its place, leaves the list empty and
// unticked; a line that breaks a rule (a file edited by hand) is left out.
void load_my_words();
// Keeps myWords' list and tick, each file written so that a failed write
// leaves the old one whole, and only over a file of its kind (anything else
// in its place, or a link to it, is left as it is). False when either could
// not be written.
bool store_my_words();

// A list file's text in code page 437, characters the code page lacks and
// bytes that are no UTF-8 as SUB. False when it cannot be read, or is larger
// than any list can be.
bool read_list_file(const char* path, std::string& text);
// Writes the entries to a list file. False when it could not be written.
bool write_list_file(const char* path, const std::vector<std::string>& entries);

// The folder of the list file last opened or saved, "" before any.
std::string list_folder();
void remember_list_folder(const char* filePath);

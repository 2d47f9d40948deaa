// The message catalogue: every error text the program reports, its one
// question and its one notice, shown by show_message. Texts in code page 437, each at most 49
// characters so that it fits show_message's 50-byte buffer.
#include "resources/ids.h"
#include "resources/tables.h"

const TextBundle messageTable[] = {
    // first id, texts of ids firstId + 0 .. firstId + 15 (null: no text)
    {0,
     {
         nullptr,                             // 0
         "Initialization failed.",            // 1 MSG_INIT_FAILED
         "Failed to create main window.",     // 2 MSG_MAIN_WINDOW_FAILED
         "Cannot open input file.",           // 3 MSG_CANNOT_OPEN_INPUT
         "Cannot open output file.",          // 4 MSG_CANNOT_OPEN_OUTPUT
         nullptr,                             // 5
         nullptr,                             // 6
         nullptr,                             // 7
         nullptr,                             // 8
         nullptr,                             // 9
         "Failed to load help manager.",      // 10 MSG_HELP_LOAD_FAILED
         "Failed to load string.",            // 11 MSG_STRING_LOAD_FAILED
         nullptr,                             // 12
         "Failed to display help panel.",     // 13 MSG_HELP_DISPLAY_FAILED
         "Cannot load Exit List processor.",  // 14 MSG_EXIT_LIST_FAILED
         nullptr,                             // 15
     }},
    {16,
     {
         "The file exists.  Do you want to overwrite it?",  // 16 MSG_FILE_EXISTS
         nullptr,                                           // 17
         nullptr,                                           // 18
         "Error getting file information.",                 // 19 MSG_FILE_INFO_ERROR
         "Not enough memory.",                              // 20 MSG_NO_MEMORY
         "Error reading file.",                             // 21 MSG_READ_ERROR
         "No words are chosen. Choose some under Options.", // 22 MSG_NO_WORDS_CHOSEN
     }},
    {32,
     {
         "Line %lu: \"%s\" is longer than 32 characters.",    // 32 MSG_ENTRY_TOO_LONG
         "Line %lu: \"%s\" has a letter Tavrolt cannot show.",  // 33 MSG_ENTRY_NOT_SHOWN
         "Line %lu: \"%s\" holds a control character.",         // 34 MSG_ENTRY_CONTROL
         "Line %lu: \"%s\": a list holds 1,000 entries.",       // 35 MSG_TOO_MANY_ENTRIES
         "Your word list could not be kept.",                  // 36 MSG_LIST_NOT_KEPT
     }},
    {48,
     {
         "The words cannot be said aloud.  %s",   // 48 MSG_NO_VOICE
         "Your voice settings could not be kept.",  // 49 MSG_VOICE_NOT_KEPT
     }},
};
const USHORT messageTableBundleCount = sizeof messageTable / sizeof messageTable[0];

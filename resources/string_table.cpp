// The program's string table: titles, names and the file pattern that the
// front end loads with WinLoadString. Texts in code page 437.
#include "resources/ids.h"
#include "resources/tables.h"

const TextBundle stringTable[] = {
    // first id, texts of ids firstId + 0 .. firstId + 15 (null: no text)
    {0,
     {
         nullptr,                 // 0
         "*.Prs",                 // 1 STR_PROFILE_FILTER
         "Tavrolt",               // 2 STR_APP_NAME
         "Tavrolt.HLP",           // 3 STR_HELP_LIBRARY
         "Open Student Profile",  // 4 STR_OPEN_TITLE
         "Tavrolt Help",          // 5 STR_HELP_TITLE
         "Save Student Profile",  // 6 STR_SAVE_TITLE
         "New Student",           // 7 STR_UNTITLED
         " - ",                   // 8 STR_TITLE_SEPARATOR
         "Open Word List",        // 9 STR_OPEN_LIST_TITLE
         "Save Word List",        // 10 STR_SAVE_LIST_TITLE
     }},
};
const USHORT stringTableBundleCount = sizeof stringTable / sizeof stringTable[0];

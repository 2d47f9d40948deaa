// The program's dialog templates: the answer-entry dialog, the product
// information, the five option dialogs, the teacher's own word list and the voice. Positions and sizes in dialog
// units, origin at the bottom left; texts in code page 437.
#include "platform/api/gpi.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_frame.h"
#include "platform/api/win_queue.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

constexpr USHORT NO_ID = 0xFFFF;  // a control that is never addressed by its id
constexpr ULONG DIALOG_FRAME_STYLE =
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER | FS_NOBYTEALIGN;
constexpr ULONG RED = 0xFF0000;
constexpr ULONG OPTIONS_FRAME_STYLE = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
constexpr ULONG CHECK_BOX = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
constexpr ULONG PUSH_BUTTON = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr ULONG DROP_DOWN_LIST = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST;
// No tab stop, no focus from a click; sends WM_HELP instead of WM_COMMAND.
constexpr ULONG HELP_BUTTON = WS_VISIBLE | BS_NOPOINTERFOCUS | BS_HELP | BS_PUSHBUTTON;
constexpr USHORT HELP_BUTTON_ID = 3;

// "Now spell it.": the word typed from memory, Enter to hand it over.
const DialogItemTemplate entryControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_STATIC, "Now spell it.", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT | DT_TOP, 256,
     47, 37, 88, 13, {{PP_FONTNAMESIZE, "16.Tms Rmn", 0}}},
    {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL,
     ID_ENTRY_FIELD, 10, 21, 133, 14, {{PP_FONTNAMESIZE, "16.Tms Rmn", 0}}},
    {WC_STATIC, "or Press Esc to Quit", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP, 257,
     35, 11, 87, 8, {{PP_FONTNAMESIZE, "12.Tms Rmn", 0}}},
    // Hidden: it is there so that Enter hands the answer over.
    {WC_BUTTON, "OK", WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK,
     59, 3, 40, 3, {}},
};

// The program's name, version, two icons and where it was made.
const DialogItemTemplate productInfoControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_STATIC, "Tavrolt", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER, NO_ID,
     111, 106, 77, 24, {{PP_FONTNAMESIZE, "24.Tms Rmn", 0}}},
    {WC_STATIC, "Version 2.20", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER, NO_ID,
     118, 92, 55, 8, {}},
    {WC_STATIC, "\xFF\x01\x00", WS_VISIBLE | SS_ICON, NO_ID,
     33, 106, 2, 2, {}},
    {WC_STATIC, "\xFF\x01\x00", WS_VISIBLE | SS_ICON, NO_ID,
     230, 106, 2, 2, {}},
    {WC_STATIC, "Made in Canada", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT, NO_ID,
     203, 1, 89, 9, {{PP_FOREGROUNDCOLOR, nullptr, RED}, {PP_FONTNAMESIZE, "12.Tms Rmn", 0}}},
    {WC_BUTTON, "OK", WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, DID_OK,
     126, 8, 40, 12, {}},
};

// The option dialogs: one check box per category, its id the category's;
// OK and Esc are no default buttons.
const DialogItemTemplate sizeControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "2 Letter Words", CHECK_BOX, CAT_LETTERS_2, 10, 143, 83, 10, {}},
    {WC_BUTTON, "3 Letter Words", CHECK_BOX, CAT_LETTERS_3, 10, 133, 83, 10, {}},
    {WC_BUTTON, "4 Letter Words", CHECK_BOX, CAT_LETTERS_4, 10, 123, 83, 10, {}},
    {WC_BUTTON, "5 Letter Words", CHECK_BOX, CAT_LETTERS_5, 10, 113, 83, 10, {}},
    {WC_BUTTON, "6 Letter Words", CHECK_BOX, CAT_LETTERS_6, 10, 103, 83, 10, {}},
    {WC_BUTTON, "7 Letter Words", CHECK_BOX, CAT_LETTERS_7, 10, 93, 83, 10, {}},
    {WC_BUTTON, "8 Letter Words", CHECK_BOX, CAT_LETTERS_8, 10, 83, 83, 10, {}},
    {WC_BUTTON, "9 Letter Words", CHECK_BOX, CAT_LETTERS_9, 10, 73, 83, 10, {}},
    {WC_BUTTON, "10 Letter Words", CHECK_BOX, CAT_LETTERS_10, 10, 63, 83, 10, {}},
    {WC_BUTTON, "11 Letter Words", CHECK_BOX, CAT_LETTERS_11, 10, 53, 83, 10, {}},
    {WC_BUTTON, "12 Letter Words", CHECK_BOX, CAT_LETTERS_12, 10, 43, 83, 10, {}},
    {WC_BUTTON, "13 Letter Words", CHECK_BOX, CAT_LETTERS_13, 10, 33, 83, 10, {}},
    {WC_BUTTON, "14 Letter Words", CHECK_BOX, CAT_LETTERS_14, 10, 23, 83, 10, {}},
    {WC_BUTTON, "OK", PUSH_BUTTON, DID_OK, 5, 6, 38, 13, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 49, 6, 38, 13, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 93, 6, 38, 13, {}},
};

// No control 202: the persons' category has no check box.
const DialogItemTemplate canadaControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "Canadian Provinces", CHECK_BOX, CAT_PROVINCES, 10, 47, 99, 10, {}},
    {WC_BUTTON, "Ok", PUSH_BUTTON, DID_OK, 5, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 51, 5, 40, 14, {}},
    {WC_BUTTON, "Canadian Capitals", CHECK_BOX, CAT_CAPITALS, 10, 37, 93, 10, {}},
    {WC_BUTTON, "Canadian River/Lakes/Bays", CHECK_BOX, CAT_WATERS, 10, 27, 131, 10, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 97, 5, 40, 14, {}},
};

const DialogItemTemplate dateTimeControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "Months of the year", CHECK_BOX, CAT_MONTHS, 11, 35, 93, 10, {}},
    {WC_BUTTON, "Ok", PUSH_BUTTON, DID_OK, 9, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 55, 5, 40, 14, {}},
    {WC_BUTTON, "Days of the week", CHECK_BOX, CAT_DAYS, 11, 25, 87, 10, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 100, 5, 40, 14, {}},
};

const DialogItemTemplate numbersControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "Ok", PUSH_BUTTON, DID_OK, 5, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 50, 5, 40, 14, {}},
    {WC_BUTTON, "0-9", CHECK_BOX, CAT_NUMBERS_0_9, 20, 45, 30, 10, {}},
    {WC_BUTTON, "10 - 19", CHECK_BOX, CAT_NUMBERS_10_19, 20, 35, 49, 10, {}},
    {WC_BUTTON, "20-90 by 10", CHECK_BOX, CAT_NUMBERS_TENS, 20, 25, 69, 10, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 96, 5, 40, 14, {}},
};

const DialogItemTemplate colorsControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "Ok", PUSH_BUTTON, DID_OK, 3, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 49, 5, 40, 14, {}},
    {WC_BUTTON, "Colors", CHECK_BOX, CAT_COLORS, 21, 30, 42, 10, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 95, 5, 40, 14, {}},
};

// "My words": the teacher's own list, and whether it is practised. OK is
// the default button: Enter anywhere but in the list presses it.
const DialogItemTemplate myWordsControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_STATIC, "One word or phrase on each line:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP,
     ID_MY_WORDS_PROMPT, 6, 138, 150, 8, {}},
    {WC_MLE, "", WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_IGNORETAB, ID_MY_WORDS_LIST,
     6, 40, 134, 96, {}},
    {WC_BUTTON, "~Practise my words", CHECK_BOX, ID_PRACTISE_MY_WORDS, 6, 24, 100, 10, {}},
    {WC_BUTTON, "~Open list...", PUSH_BUTTON, ID_OPEN_LIST, 146, 122, 86, 14, {}},
    {WC_BUTTON, "~Save list...", PUSH_BUTTON, ID_SAVE_LIST, 146, 104, 86, 14, {}},
    {WC_BUTTON, "~Add missed words", PUSH_BUTTON, ID_ADD_MISSED, 146, 86, 86, 14, {}},
    {WC_BUTTON, "OK", PUSH_BUTTON | BS_DEFAULT, DID_OK, 6, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 52, 5, 40, 14, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 98, 5, 40, 14, {}},
};

// "Voice": each word said aloud or not, the voice and speed, a word to try
// them on, and a line saying why when no voice can be loaded. OK is the
// default button.
const DialogItemTemplate voiceControls[] = {
    // class, text, style, id, x, y, cx, cy, presentation parameters
    {WC_BUTTON, "~Say each word aloud", CHECK_BOX, ID_SAY_WORDS, 6, 84, 120, 10, {}},
    {WC_STATIC, "", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK, ID_VOICE_PROBLEM, 6, 64, 188, 18, {}},
    {WC_STATIC, "Voice:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, ID_VOICE_LABEL, 6, 46, 32, 10, {}},
    {WC_COMBOBOX, "", DROP_DOWN_LIST, ID_VOICE_LIST, 40, 45, 154, 12, {}},
    {WC_STATIC, "Speed:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER, ID_SPEED_LABEL, 6, 28, 32, 10, {}},
    {WC_COMBOBOX, "", DROP_DOWN_LIST, ID_SPEED_LIST, 40, 27, 60, 12, {}},
    {WC_BUTTON, "~Try it", PUSH_BUTTON, ID_TRY_VOICE, 144, 26, 50, 14, {}},
    {WC_BUTTON, "OK", PUSH_BUTTON | BS_DEFAULT, DID_OK, 6, 5, 40, 14, {}},
    {WC_BUTTON, "Esc", PUSH_BUTTON, DID_CANCEL, 52, 5, 40, 14, {}},
    {WC_BUTTON, "Help", HELP_BUTTON, HELP_BUTTON_ID, 98, 5, 40, 14, {}},
};

constexpr USHORT count_of(const auto& array) { return USHORT(sizeof array / sizeof array[0]); }

}  // namespace

const DialogTemplate dialogTable[] = {
    // id, code page, frame flags, focus item, frame (class, title, style, id, x, y, cx, cy), controls, count
    {DLG_ENTRY, 437, 0, 0,
     {WC_FRAME, "", DIALOG_FRAME_STYLE, DLG_ENTRY, 161, 97, 157, 50, {}},
     entryControls, count_of(entryControls)},
    {DLG_PRODUCT_INFO, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Product information", DIALOG_FRAME_STYLE, DLG_PRODUCT_INFO, 9, 17, 294, 137, {}},
     productInfoControls, count_of(productInfoControls)},
    {DLG_SIZE, 437, FCF_TITLEBAR, 0,
     {WC_FRAME, "Words by Size", OPTIONS_FRAME_STYLE | FS_NOBYTEALIGN, DLG_SIZE, 163, 5, 136, 157, {}},
     sizeControls, count_of(sizeControls)},
    {DLG_CANADA, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Canada", OPTIONS_FRAME_STYLE, DLG_CANADA, 128, 51, 146, 60, {}},
     canadaControls, count_of(canadaControls)},
    {DLG_DATE_TIME, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Date/Time", OPTIONS_FRAME_STYLE, DLG_DATE_TIME, 128, 51, 147, 51, {}},
     dateTimeControls, count_of(dateTimeControls)},
    {DLG_NUMBERS, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Numbers", OPTIONS_FRAME_STYLE, DLG_NUMBERS, 128, 51, 143, 61, {}},
     numbersControls, count_of(numbersControls)},
    {DLG_COLORS, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Colors", OPTIONS_FRAME_STYLE, DLG_COLORS, 128, 51, 139, 50, {}},
     colorsControls, count_of(colorsControls)},
    {DLG_MY_WORDS, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "My words", OPTIONS_FRAME_STYLE, DLG_MY_WORDS, 60, 30, 238, 150, {}},
     myWordsControls, count_of(myWordsControls)},
    {DLG_VOICE, 437, FCF_TITLEBAR | FCF_SYSMENU, 0,
     {WC_FRAME, "Voice", OPTIONS_FRAME_STYLE, DLG_VOICE, 80, 45, 200, 100, {}},
     voiceControls, count_of(voiceControls)},
};
const USHORT dialogTableCount = sizeof dialogTable / sizeof dialogTable[0];

// The ids of the program's resources and commands, shared by the resource
// tables, the front end and the practice core.
#pragma once
#include "platform/api/os2_types.h"

// Resources of the main window (menu and icon), and the help table.
constexpr ULONG ID_MAIN_WINDOW = 1;
constexpr ULONG ID_PROGRAM_ICON = 1;
constexpr USHORT HELP_TABLE_ID = 1000;
constexpr USHORT HELP_SUBTABLE_MAIN_WINDOW = 2000;  // the main window's menu items
constexpr USHORT HELP_SUBTABLE_WINDOW_1001 = 3000;  // message boxes and the product information

// Submenus of the action bar.
constexpr USHORT MENU_FILE = 1000;
constexpr USHORT MENU_OPTIONS = 3002;
constexpr USHORT MENU_HELP = 9000;

// Commands.
constexpr USHORT CMD_NEW = 1100;
constexpr USHORT CMD_OPEN = 1200;
constexpr USHORT CMD_SAVE = 1300;
constexpr USHORT CMD_SAVE_AS = 1400;
constexpr USHORT CMD_START = 3000;
constexpr USHORT CMD_NEXT_WORD = 3001;  // posted by the program; no menu item
constexpr USHORT CMD_FINISH = 3003;
constexpr USHORT CMD_CANADA = 3004;
constexpr USHORT CMD_COLORS = 3005;
constexpr USHORT CMD_NUMBERS = 3006;
constexpr USHORT CMD_DATE_TIME = 3007;
constexpr USHORT CMD_SIZE = 3116;
constexpr USHORT CMD_USING_HELP = 9100;
constexpr USHORT CMD_GENERAL_HELP = 9200;
constexpr USHORT CMD_HELP_INDEX = 9400;
constexpr USHORT CMD_PRODUCT_INFO = 9600;
// Options beyond the five option dialogs, below their separator, in menu order.
constexpr USHORT CMD_MY_WORDS = 5100;
constexpr USHORT CMD_VOICE = 5110;

// Dialogs.
constexpr USHORT DLG_CANADA = 200;
constexpr USHORT DLG_DATE_TIME = 300;
constexpr USHORT DLG_NUMBERS = 400;
constexpr USHORT DLG_COLORS = 500;
constexpr USHORT DLG_PRODUCT_INFO = 1001;
constexpr USHORT DLG_ENTRY = 3113;
constexpr USHORT DLG_SIZE = 3115;
constexpr USHORT ID_ENTRY_FIELD = 3112;
// "My words": the teacher's own list and its controls.
constexpr USHORT DLG_MY_WORDS = 5000;
constexpr USHORT ID_MY_WORDS_LIST = 5001;      // the list, one entry a line
constexpr USHORT ID_PRACTISE_MY_WORDS = 5002;  // check box
constexpr USHORT ID_OPEN_LIST = 5003;
constexpr USHORT ID_SAVE_LIST = 5004;
constexpr USHORT ID_ADD_MISSED = 5005;
constexpr USHORT ID_MY_WORDS_PROMPT = 5006;
// "Voice": whether each word is said aloud, in which voice and speed.
constexpr USHORT DLG_VOICE = 5400;
constexpr USHORT ID_SAY_WORDS = 5401;      // check box
constexpr USHORT ID_VOICE_LIST = 5402;     // drop-down list of the installed voices
constexpr USHORT ID_SPEED_LIST = 5403;     // drop-down list: Normal, Slow
constexpr USHORT ID_TRY_VOICE = 5404;      // says a sample word
constexpr USHORT ID_VOICE_PROBLEM = 5405;  // why no voice can be loaded; empty when one can
constexpr USHORT ID_VOICE_LABEL = 5406;
constexpr USHORT ID_SPEED_LABEL = 5407;
constexpr USHORT OPEN_LIST_DIALOG_ID = 5007;  // the file dialogs of Open list and Save list
constexpr USHORT SAVE_LIST_DIALOG_ID = 5008;

// Categories: the ids of the check boxes in the option dialogs that
// enable them, which the practice core uses as its category ids.
// Words of one length, taken from the word store. 3128 is no category.
constexpr USHORT CAT_LETTERS_2 = 3117;
constexpr USHORT CAT_LETTERS_3 = 3118;
constexpr USHORT CAT_LETTERS_4 = 3119;
constexpr USHORT CAT_LETTERS_5 = 3120;
constexpr USHORT CAT_LETTERS_6 = 3121;
constexpr USHORT CAT_LETTERS_7 = 3122;
constexpr USHORT CAT_LETTERS_8 = 3123;
constexpr USHORT CAT_LETTERS_9 = 3124;
constexpr USHORT CAT_LETTERS_10 = 3125;
constexpr USHORT CAT_LETTERS_11 = 3126;
constexpr USHORT CAT_LETTERS_12 = 3127;
constexpr USHORT CAT_LETTERS_13 = 3129;
constexpr USHORT CAT_LETTERS_14 = 3130;

// Built-in word lists.
constexpr USHORT CAT_MONTHS = 103;
constexpr USHORT CAT_WATERS = 201;
constexpr USHORT CAT_PERSONS = 202;  // no check box: only a profile can enable it
constexpr USHORT CAT_CAPITALS = 203;
constexpr USHORT CAT_PROVINCES = 204;
constexpr USHORT CAT_DAYS = 301;
constexpr USHORT CAT_NUMBERS_0_9 = 401;
constexpr USHORT CAT_NUMBERS_10_19 = 402;
constexpr USHORT CAT_NUMBERS_TENS = 403;
constexpr USHORT CAT_COLORS = 501;
// The teacher's own list, enabled by its check box in the My words dialog.
constexpr USHORT CAT_MY_WORDS = ID_PRACTISE_MY_WORDS;

// Window id of every message box of the catalogue, and of the file dialogs.
constexpr ULONG MESSAGE_BOX_ID = 1001;
constexpr USHORT OPEN_DIALOG_ID = 2000;
constexpr USHORT SAVE_DIALOG_ID = 2001;

// Strings.
constexpr ULONG STR_PROFILE_FILTER = 1;
constexpr ULONG STR_APP_NAME = 2;
constexpr ULONG STR_HELP_LIBRARY = 3;
constexpr ULONG STR_OPEN_TITLE = 4;
constexpr ULONG STR_HELP_TITLE = 5;
constexpr ULONG STR_SAVE_TITLE = 6;
constexpr ULONG STR_UNTITLED = 7;
constexpr ULONG STR_TITLE_SEPARATOR = 8;
constexpr ULONG STR_OPEN_LIST_TITLE = 9;
constexpr ULONG STR_SAVE_LIST_TITLE = 10;

// Messages of the catalogue.
using MessageId = ULONG;
constexpr MessageId MSG_INIT_FAILED = 1;
constexpr MessageId MSG_MAIN_WINDOW_FAILED = 2;
constexpr MessageId MSG_CANNOT_OPEN_INPUT = 3;
constexpr MessageId MSG_CANNOT_OPEN_OUTPUT = 4;
constexpr MessageId MSG_HELP_LOAD_FAILED = 10;
constexpr MessageId MSG_STRING_LOAD_FAILED = 11;
constexpr MessageId MSG_HELP_DISPLAY_FAILED = 13;
constexpr MessageId MSG_EXIT_LIST_FAILED = 14;
constexpr MessageId MSG_FILE_EXISTS = 16;
constexpr MessageId MSG_FILE_INFO_ERROR = 19;
constexpr MessageId MSG_NO_MEMORY = 20;
constexpr MessageId MSG_READ_ERROR = 21;
constexpr MessageId MSG_NO_WORDS_CHOSEN = 22;  // Start with no kind of words turned on
// The teacher's own list: the first entry that breaks a rule, by its line
// (%lu) and text (%s), and a list that could not be kept.
constexpr MessageId MSG_ENTRY_TOO_LONG = 32;
constexpr MessageId MSG_ENTRY_NOT_SHOWN = 33;
constexpr MessageId MSG_ENTRY_CONTROL = 34;
constexpr MessageId MSG_TOO_MANY_ENTRIES = 35;
constexpr MessageId MSG_LIST_NOT_KEPT = 36;
// Speech: no voice to say the words in (%s: why), said once a run of the
// program; and a choice that could not be kept.
constexpr MessageId MSG_NO_VOICE = 48;
constexpr MessageId MSG_VOICE_NOT_KEPT = 49;

// Help panels named by the help table and its subtables.
constexpr USHORT PANEL_MAIN_WINDOW = 2100;
constexpr USHORT PANEL_FILE_MENU = 2210;
constexpr USHORT PANEL_NEW = 2220;
constexpr USHORT PANEL_OPEN = 2230;
constexpr USHORT PANEL_SAVE = 2240;
constexpr USHORT PANEL_SAVE_AS = 2250;
constexpr USHORT PANEL_HELP_MENU = 2910;
constexpr USHORT PANEL_HELP_INDEX = 2920;
constexpr USHORT PANEL_GENERAL_HELP = 2930;
constexpr USHORT PANEL_USING_HELP = 2940;
constexpr USHORT PANEL_PRODUCT_INFO = 2970;
constexpr USHORT PANEL_MESSAGES = 3100;
constexpr USHORT PANEL_MESSAGE_OK = 3110;

// Help panels named by the program's code.
constexpr USHORT PANEL_KEYS_HELP = 2950;
constexpr USHORT PANEL_OPEN_PROFILE = 4163;
constexpr USHORT PANEL_SAVE_PROFILE = 4210;
constexpr USHORT PANEL_DIALOG_DEFAULT = 7000;
constexpr USHORT PANEL_SIZE = 7110;
constexpr USHORT PANEL_CANADA = 7111;
constexpr USHORT PANEL_DATE_TIME = 7118;
constexpr USHORT PANEL_NUMBERS = 7119;
constexpr USHORT PANEL_COLORS = 7121;
constexpr USHORT PANEL_MY_WORDS = 5200;
constexpr USHORT PANEL_MISSED_WORDS = 5210;
constexpr USHORT PANEL_VOICE = 5410;

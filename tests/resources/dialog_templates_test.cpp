// The program's eight dialog templates as the program defines them, read
// from the program's own module: the frame (id, title, styles, frame
// flags, position and size) and every control in template order (class,
// id, text, styles, position, size and presentation parameters).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/api/os2.h"
#include "platform/api/resource_formats.h"
#include "tests/resources/module_rows.h"

namespace {

// ---- The dialogs as the program defines them --------------------------------

struct PresParam {
  // Rows are sorted by this id before comparison, so a control's parameters can be listed in any
  // order. The "Made in Canada" row lists its colour before its font, and that has no effect on
  // the result.
  ULONG id;
  // Compared as text, so it must match exactly what pres_params_of produces: a colour needs "rgb
  // ", then six upper-case hex digits, as in "rgb FF0000".
  std::string value;  // a font's "points.face", or a colour as "rgb RRGGBB"
};

// One expected control. The tables below fill it by position, so a field added or moved here
// shifts the meaning of every row.
struct Control {
  // Appears only in failure messages and is never compared with the module.
  const char* what;
  ULONG windowClass;
  USHORT id;
  // A std::string rather than a plain pointer, because an icon's text can contain a 0 byte that
  // would cut a C string short.
  std::string text;  // an icon static: 0xFF and the icon's id, two bytes low first
  // Compared as a whole value, so an extra style bit fails the test just as a missing one does.
  ULONG style;
  // Dialog units with the origin at the bottom left, so a larger y is higher up: in the Size
  // dialog the first check box is at y 143 and the OK button at y 6.
  SHORT x, y, cx, cy;
  std::vector<PresParam> presParams;
};

// One expected dialog: the frame's own values, then its controls in the order the template must
// hold them.
struct Dialog {
  // Also becomes the suffix of the test names, so it must be unique and made of letters, digits or
  // underscores. That is why it reads "DateTime" where the title is "Date/Time".
  const char* name;
  USHORT id;
  const char* title;
  ULONG frameStyle;
  // The FCF_ creation flags, which the template keeps apart from the window style; 0 means a frame
  // with neither title bar nor system menu.
  ULONG frameFlags;
  SHORT x, y, cx, cy;
  std::vector<Control> controls;
};

// The style bits that all the frames share. Entry, ProductInfo and Size add FS_NOBYTEALIGN in
// their own rows.
constexpr ULONG FRAME = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER;
// BS_AUTOCHECKBOX makes the button toggle its own check mark when clicked, with no work by the
// dialog procedure.
constexpr ULONG CHECK_BOX = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
// Leaves out BS_DEFAULT; rows whose button answers Enter by default add it themselves.
constexpr ULONG PUSH_BUTTON = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr ULONG DROP_DOWN_LIST = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST;
// BS_HELP makes the button send a help request instead of a command, and BS_NOPOINTERFOCUS leaves
// the focus where it was when the mouse clicks it. There is no WS_TABSTOP, unlike in PUSH_BUTTON.
constexpr ULONG HELP_BUTTON = WS_VISIBLE | BS_NOPOINTERFOCUS | BS_HELP | BS_PUSHBUTTON;
// As an unsigned 16-bit value -1 is 65535, and that is the number a row shows. Several statics in
// ProductInfo share it, so controls are matched by position and not by id.
constexpr USHORT UNADDRESSED = 0xFFFF;  // id -1
// The explicit length 3 is needed: built from the literal alone, the string would end before the
// final 0 byte and hold two bytes. It must be defined above DIALOGS, which copies it while being
// initialised.
const std::string ICON_1("\xFF\x01\x00", 3);

// The dialogs may stand in any order here, since find_dialog looks them up by id, but each control
// list must follow the template's order. A dialog added here also needs its id in the module
// test's list. The Size ids are not consecutive: 12 letters is 3127 and 13 letters is 3129.
const Dialog DIALOGS[] = {
    {"Entry", 3113, "", FRAME | FS_NOBYTEALIGN, 0, 161, 97, 157, 50,
     {
         // what               class          id    text                    style                                                            x   y   cx   cy  presentation parameters
         {"Now spell it.",     WC_STATIC,     256,  "Now spell it.",        WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT | DT_TOP,              47, 37, 88,  13, {{PP_FONTNAMESIZE, "16.Tms Rmn"}}},
         {"answer field",      WC_ENTRYFIELD, 3112, "",                     WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN | ES_AUTOSCROLL,   10, 21, 133, 14, {{PP_FONTNAMESIZE, "16.Tms Rmn"}}},
         {"or Press Esc",      WC_STATIC,     257,  "or Press Esc to Quit", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP,                         35, 11, 87,  8,  {{PP_FONTNAMESIZE, "12.Tms Rmn"}}},
         {"hidden OK",         WC_BUTTON,     1,    "OK",                   WS_TABSTOP | WS_GROUP | BS_PUSHBUTTON | BS_DEFAULT,              59, 3,  40,  3,  {}},
     }},
    {"ProductInfo", 1001, "Product information", FRAME | FS_NOBYTEALIGN, FCF_TITLEBAR | FCF_SYSMENU, 9, 17, 294, 137,
     {
         // what               class          id           text            style                                                          x    y    cx  cy  presentation parameters
         {"name",              WC_STATIC,     UNADDRESSED, "Tavrolt",        WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_VCENTER,      111, 106, 77, 24, {{PP_FONTNAMESIZE, "24.Tms Rmn"}}},
         {"version",           WC_STATIC,     UNADDRESSED, "Version 2.20",   WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER,                   118, 92,  55, 8,  {}},
         {"left icon",         WC_STATIC,     UNADDRESSED, ICON_1,           WS_VISIBLE | SS_ICON,                                          33,  106, 2,  2,  {}},
         {"right icon",        WC_STATIC,     UNADDRESSED, ICON_1,           WS_VISIBLE | SS_ICON,                                          230, 106, 2,  2,  {}},
         {"Made in Canada",    WC_STATIC,     UNADDRESSED, "Made in Canada", WS_VISIBLE | WS_GROUP | SS_TEXT | DT_LEFT,                     203, 1,   89, 9,  {{PP_FOREGROUNDCOLOR, "rgb FF0000"}, {PP_FONTNAMESIZE, "12.Tms Rmn"}}},
         {"OK",                WC_BUTTON,     1,           "OK",             WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON | BS_DEFAULT, 126, 8,   40, 12, {}},
     }},
    {"Size", 3115, "Words by Size", FRAME | FS_NOBYTEALIGN, FCF_TITLEBAR, 163, 5, 136, 157,
     {
         // what               class      id    text               style        x   y    cx  cy  presentation parameters
         {"2 letters",         WC_BUTTON, 3117, "2 Letter Words",  CHECK_BOX,   10, 143, 83, 10, {}},
         {"3 letters",         WC_BUTTON, 3118, "3 Letter Words",  CHECK_BOX,   10, 133, 83, 10, {}},
         {"4 letters",         WC_BUTTON, 3119, "4 Letter Words",  CHECK_BOX,   10, 123, 83, 10, {}},
         {"5 letters",         WC_BUTTON, 3120, "5 Letter Words",  CHECK_BOX,   10, 113, 83, 10, {}},
         {"6 letters",         WC_BUTTON, 3121, "6 Letter Words",  CHECK_BOX,   10, 103, 83, 10, {}},
         {"7 letters",         WC_BUTTON, 3122, "7 Letter Words",  CHECK_BOX,   10, 93,  83, 10, {}},
         {"8 letters",         WC_BUTTON, 3123, "8 Letter Words",  CHECK_BOX,   10, 83,  83, 10, {}},
         {"9 letters",         WC_BUTTON, 3124, "9 Letter Words",  CHECK_BOX,   10, 73,  83, 10, {}},
         {"10 letters",        WC_BUTTON, 3125, "10 Letter Words", CHECK_BOX,   10, 63,  83, 10, {}},
         {"11 letters",        WC_BUTTON, 3126, "11 Letter Words", CHECK_BOX,   10, 53,  83, 10, {}},
         {"12 letters",        WC_BUTTON, 3127, "12 Letter Words", CHECK_BOX,   10, 43,  83, 10, {}},
         {"13 letters",        WC_BUTTON, 3129, "13 Letter Words", CHECK_BOX,   10, 33,  83, 10, {}},
         {"14 letters",        WC_BUTTON, 3130, "14 Letter Words", CHECK_BOX,   10, 23,  83, 10, {}},
         {"OK",                WC_BUTTON, 1,    "OK",              PUSH_BUTTON, 5,  6,   38, 13, {}},
         {"Esc",               WC_BUTTON, 2,    "Esc",             PUSH_BUTTON, 49, 6,   38, 13, {}},
         {"Help",              WC_BUTTON, 3,    "Help",            HELP_BUTTON, 93, 6,   38, 13, {}},
     }},
    {"Canada", 200, "Canada", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 128, 51, 146, 60,
     {
         // what               class      id   text                         style        x   y   cx   cy  presentation parameters
         {"provinces",         WC_BUTTON, 204, "Canadian Provinces",        CHECK_BOX,   10, 47, 99,  10, {}},
         {"OK",                WC_BUTTON, 1,   "Ok",                        PUSH_BUTTON, 5,  5,  40,  14, {}},
         {"Esc",               WC_BUTTON, 2,   "Esc",                       PUSH_BUTTON, 51, 5,  40,  14, {}},
         {"capitals",          WC_BUTTON, 203, "Canadian Capitals",         CHECK_BOX,   10, 37, 93,  10, {}},
         {"waters",            WC_BUTTON, 201, "Canadian River/Lakes/Bays", CHECK_BOX,   10, 27, 131, 10, {}},
         {"Help",              WC_BUTTON, 3,   "Help",                      HELP_BUTTON, 97, 5,  40,  14, {}},
     }},
    {"DateTime", 300, "Date/Time", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 128, 51, 147, 51,
     {
         // what               class      id   text                  style        x    y   cx  cy  presentation parameters
         {"months",            WC_BUTTON, 103, "Months of the year", CHECK_BOX,   11,  35, 93, 10, {}},
         {"OK",                WC_BUTTON, 1,   "Ok",                 PUSH_BUTTON, 9,   5,  40, 14, {}},
         {"Esc",               WC_BUTTON, 2,   "Esc",                PUSH_BUTTON, 55,  5,  40, 14, {}},
         {"days",              WC_BUTTON, 301, "Days of the week",   CHECK_BOX,   11,  25, 87, 10, {}},
         {"Help",              WC_BUTTON, 3,   "Help",               HELP_BUTTON, 100, 5,  40, 14, {}},
     }},
    {"Numbers", 400, "Numbers", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 128, 51, 143, 61,
     {
         // what               class      id   text           style        x   y   cx  cy  presentation parameters
         {"OK",                WC_BUTTON, 1,   "Ok",          PUSH_BUTTON, 5,  5,  40, 14, {}},
         {"Esc",               WC_BUTTON, 2,   "Esc",         PUSH_BUTTON, 50, 5,  40, 14, {}},
         {"0-9",               WC_BUTTON, 401, "0-9",         CHECK_BOX,   20, 45, 30, 10, {}},
         {"10 - 19",           WC_BUTTON, 402, "10 - 19",     CHECK_BOX,   20, 35, 49, 10, {}},
         {"20-90 by 10",       WC_BUTTON, 403, "20-90 by 10", CHECK_BOX,   20, 25, 69, 10, {}},
         {"Help",              WC_BUTTON, 3,   "Help",        HELP_BUTTON, 96, 5,  40, 14, {}},
     }},
    {"Colors", 500, "Colors", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 128, 51, 139, 50,
     {
         // what               class      id   text      style        x   y   cx  cy  presentation parameters
         {"OK",                WC_BUTTON, 1,   "Ok",     PUSH_BUTTON, 3,  5,  40, 14, {}},
         {"Esc",               WC_BUTTON, 2,   "Esc",    PUSH_BUTTON, 49, 5,  40, 14, {}},
         {"colours",           WC_BUTTON, 501, "Colors", CHECK_BOX,   21, 30, 42, 10, {}},
         {"Help",              WC_BUTTON, 3,   "Help",   HELP_BUTTON, 95, 5,  40, 14, {}},
     }},
    {"MyWords", 5000, "My words", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 60, 30, 238, 150,
     {
         // what               class      id    text                                style                                     x   y    cx   cy  presentation parameters
         {"prompt",            WC_STATIC, 5006, "One word or phrase on each line:", WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP,    6,  138, 150, 8,  {}},
         {"list",              WC_MLE,    5001, "",                                 WS_VISIBLE | WS_TABSTOP | MLS_BORDER | MLS_VSCROLL | MLS_IGNORETAB, 6, 40, 134, 96, {}},
         {"practise",          WC_BUTTON, 5002, "~Practise my words",               CHECK_BOX,                                6,  24,  100, 10, {}},
         {"Open list",         WC_BUTTON, 5003, "~Open list...",                    PUSH_BUTTON,                              146, 122, 86, 14, {}},
         {"Save list",         WC_BUTTON, 5004, "~Save list...",                    PUSH_BUTTON,                              146, 104, 86, 14, {}},
         {"Add missed words",  WC_BUTTON, 5005, "~Add missed words",                PUSH_BUTTON,                              146, 86,  86, 14, {}},
         {"OK",                WC_BUTTON, 1,    "OK",                               PUSH_BUTTON | BS_DEFAULT,                 6,  5,   40,  14, {}},
         {"Esc",               WC_BUTTON, 2,    "Esc",                              PUSH_BUTTON,                              52, 5,   40,  14, {}},
         {"Help",              WC_BUTTON, 3,    "Help",                             HELP_BUTTON,                              98, 5,   40,  14, {}},
     }},
    {"Voice", 5400, "Voice", FRAME, FCF_TITLEBAR | FCF_SYSMENU, 80, 45, 200, 100,
     {
         // what               class        id    text                    style                                                    x    y   cx   cy  presentation parameters
         {"say aloud",         WC_BUTTON,   5401, "~Say each word aloud", CHECK_BOX,                                               6,   84, 120, 10, {}},
         {"why no voice",      WC_STATIC,   5405, "",                     WS_VISIBLE | SS_TEXT | DT_LEFT | DT_TOP | DT_WORDBREAK,  6,   64, 188, 18, {}},
         {"voice label",       WC_STATIC,   5406, "Voice:",               WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER,             6,   46, 32,  10, {}},
         {"voices",            WC_COMBOBOX, 5402, "",                     DROP_DOWN_LIST,                                          40,  45, 154, 12, {}},
         {"speed label",       WC_STATIC,   5407, "Speed:",               WS_VISIBLE | SS_TEXT | DT_LEFT | DT_VCENTER,             6,   28, 32,  10, {}},
         {"speeds",            WC_COMBOBOX, 5403, "",                     DROP_DOWN_LIST,                                          40,  27, 60,  12, {}},
         {"Try it",            WC_BUTTON,   5404, "~Try it",              PUSH_BUTTON,                                             144, 26, 50,  14, {}},
         {"OK",                WC_BUTTON,   1,    "OK",                   PUSH_BUTTON | BS_DEFAULT,                                6,   5,  40,  14, {}},
         {"Esc",               WC_BUTTON,   2,    "Esc",                  PUSH_BUTTON,                                             52,  5,  40,  14, {}},
         {"Help",              WC_BUTTON,   3,    "Help",                 HELP_BUTTON,                                             98,  5,  40,  14, {}},
     }},
};

// ---- Rows as text ------------------------------------------------------------

std::string class_name(ULONG windowClass) {
  // Both the expected and the actual class pass through here, so two classes given the same name
  // would compare as equal.
  switch (windowClass) {
    // Used for the dialog's own frame, which is compared through the same row text as a control.
    case WC_FRAME: return "frame";
    case WC_STATIC: return "static";
    case WC_BUTTON: return "button";
    case WC_ENTRYFIELD: return "entry field";
    case WC_MLE: return "multi-line entry";
    case WC_COMBOBOX: return "drop-down list";
    // An unlisted class still gets a text of its own, so a mismatch fails with the raw value in
    // view.
    default: return rows::hex(windowClass);
  }
}

// An icon static's text is 0xFF and a 16-bit id, which may hold a 0 byte.
std::string template_text(const char* text) {
  // Keeps a null pointer distinct from an empty text: a row then shows "(none)" between the quotes
  // instead of nothing, and fails against an expected "".
  if (text == nullptr) return "(none)";
  // The cast matters where char is signed: there the byte 0xFF reads as -1 and would never equal
  // 0xFF. The length is given because the id's bytes may be 0; the text must therefore have three
  // readable bytes after such a start.
  if (static_cast<unsigned char>(text[0]) == 0xFF) return std::string(text, 3);
  return text;
}

// Makes a text printable for a row. A string that begins with 0xFF must hold at least three bytes,
// which template_text and ICON_1 both provide.
std::string shown(const std::string& text) {
  // The shift binds tighter than the |, so the bytes FF 01 00 give 1 | (0 << 8) = 1 and the text
  // "icon 1"; FF 02 01 would give 2 | 256 = 258.
  if (!text.empty() && static_cast<unsigned char>(text[0]) == 0xFF)
    return "icon " + std::to_string(static_cast<unsigned char>(text[1]) | static_cast<unsigned char>(text[2]) << 8);
  // The quotes make an empty text visible and keep a label that happens to read icon 1 apart from
  // a real icon.
  return "\"" + text + "\"";
}

// Takes its list by value so that it can sort a copy; row passes a const reference to the expected
// table or to the list read from the module.
std::string pres_params(std::vector<PresParam> params) {
  // Puts both sides in the same order. Ids should differ within one control, since std::sort
  // promises no order between equal ones.
  std::sort(params.begin(), params.end(), [](const PresParam& a, const PresParam& b) { return a.id < b.id; });
  std::string out;
  // Each entry brings its own leading space, because row puts none after the word "presentation".
  for (const PresParam& param : params) out += " " + std::to_string(param.id) + "=" + param.value;
  return out.empty() ? " none" : out;
}

// Turns the module's parameters into the form the expected tables use, so that both sides can go
// through pres_params.
std::vector<PresParam> pres_params_of(const DialogItemTemplate& item) {
  std::vector<PresParam> params;
  for (const PresParamTemplate& param : item.presParams) {
    // An entry with id 0 holds no parameter. It is skipped and does not end the loop, so a used
    // entry after it still counts.
    if (param.id == 0) continue;
    // Large enough for "rgb ", up to eight hex digits and the final 0, 13 bytes in all.
    char rgb[16];
    // 0xFF0000 becomes "rgb FF0000" and 0xFF becomes "rgb 0000FF". Six digits is a minimum width,
    // so stray bits above the colour would lengthen the text and fail the comparison.
    std::snprintf(rgb, sizeof rgb, "rgb %06X", unsigned(param.rgb));
    // A non-null text wins and the colour is used otherwise. The null check must come first, as a
    // std::string cannot be built from a null pointer.
    params.push_back({param.id, param.text != nullptr ? std::string(param.text) : std::string(rgb)});
  }
  return params;
}

// Puts everything about one item in a single line, so one comparison covers all of it and a
// failure prints both versions in full. The Canada dialog's first box starts: button id 204 text
// "Canadian Provinces", and ends: at 10,47 size 99x10 presentation none.
std::string row(ULONG windowClass, USHORT id, const std::string& text, ULONG style, SHORT x, SHORT y, SHORT cx,
                SHORT cy, const std::vector<PresParam>& params) {
  return class_name(windowClass) + " id " + std::to_string(id) + " text " + shown(text) + " style " +
         rows::hex(style) + " at " + std::to_string(x) + "," + std::to_string(y) + " size " + std::to_string(cx) +
         "x" + std::to_string(cy) + " presentation" + pres_params(params);
}

// The module's side of each comparison. It serves for a frame too, since a template stores its
// frame as an item like its controls.
std::string row_of(const DialogItemTemplate& item) {
  return row(item.windowClass, item.id, template_text(item.text), item.style, item.x, item.y, item.cx, item.cy,
             pres_params_of(item));
}

// Returns a pointer into the module's own table, or null when no dialog has the id, so callers
// check before using it. With a repeated id the first one is found; the multiset test below
// catches the repeat.
const DialogTemplate* find_dialog(USHORT id) {
  for (USHORT i = 0; i < programModule.dialogCount; ++i)
    if (programModule.dialogs[i].id == id) return &programModule.dialogs[i];
  return nullptr;
}

// ---- Tests ---------------------------------------------------------------------

TEST(DialogTemplates, TheModuleHoldsExactlyTheNineDialogs) {
  // A multiset keeps duplicates, so a dialog stored twice fails here, where a set would hide it.
  // It also sorts, so the module's own order does not matter.
  std::multiset<ULONG> ids;
  for (USHORT i = 0; i < programModule.dialogCount; ++i) ids.insert(programModule.dialogs[i].id);
  // Written out apart from DIALOGS, so it also catches a dialog in the module that the table does
  // not list.
  EXPECT_EQ(ids, (std::multiset<ULONG>{200, 300, 400, 500, 1001, 3113, 3115, 5000, 5400}));
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in Dialog's namespace.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const Dialog& dialog, std::ostream* out) { *out << dialog.name; }

// Runs each TEST_P below once per entry of DIALOGS: two tests for nine dialogs make 18.
class EachDialog : public testing::TestWithParam<Dialog> {};

// Code page 437, no first focus item named, the frame as designed.
TEST_P(EachDialog, FrameAsDefined) {
  const Dialog& want = GetParam();
  const DialogTemplate* got = find_dialog(want.id);
  // Ends this test when the dialog is absent, before the null pointer would be used.
  ASSERT_NE(got, nullptr) << "no dialog " << want.id;
  EXPECT_EQ(got->codepage, 437);
  EXPECT_EQ(got->focusItem, 0);
  // Compared as hex text so that a failure shows the flags in a form that can be read bit by bit.
  EXPECT_EQ(rows::hex(got->frameFlags), rows::hex(want.frameFlags)) << "frame creation flags";
  // The frame item must carry the dialog's id again, and the empty list means it may have no
  // presentation parameters.
  EXPECT_EQ(row_of(got->frame), row(WC_FRAME, want.id, want.title, want.frameStyle, want.x, want.y, want.cx, want.cy, {}));
}

// Order is part of the definition, as Tab moves through the controls in template order; two
// swapped rows fail even though the same controls are present.
TEST_P(EachDialog, EveryControlInTemplateOrder) {
  const Dialog& want = GetParam();
  const DialogTemplate* got = find_dialog(want.id);
  ASSERT_NE(got, nullptr) << "no dialog " << want.id;
  // Not an ASSERT, so a wrong count still lets the loop below show which row first differs.
  EXPECT_EQ(got->controlCount, want.controls.size());
  // Stops at the shorter list, so neither side is read past its end when the counts differ. The
  // explicit type gives std::min two arguments of one type.
  for (std::size_t i = 0; i < std::min<std::size_t>(got->controlCount, want.controls.size()); ++i) {
    const Control& c = want.controls[i];
    EXPECT_EQ(row_of(got->controls[i]), row(c.windowClass, c.id, c.text, c.style, c.x, c.y, c.cx, c.cy, c.presParams))
        << "control " << i << " (" << c.what << ")";
  }
}

// The lambda names each test after its dialog, as in Program/EachDialog.FrameAsDefined/Canada,
// where the default would be a bare index.
INSTANTIATE_TEST_SUITE_P(Program, EachDialog, testing::ValuesIn(DIALOGS),
                         [](const testing::TestParamInfo<Dialog>& info) { return std::string(info.param.name); });

}  // namespace

// The program's dialog templates: the answer-entry dialog and the product
// information. Positions and sizes in dialog units, origin at the bottom
// left; texts in code page 437. The option dialogs join this table later.
#include "platform/gpi.h"
#include "platform/win_dialog.h"
#include "platform/win_frame.h"
#include "platform/win_queue.h"
#include "resources/ids.h"
#include "resources/tables.h"

namespace {

constexpr USHORT NO_ID = 0xFFFF;  // a control that is never addressed by its id
constexpr ULONG DIALOG_FRAME_STYLE =
    WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER | FS_NOBYTEALIGN;
constexpr ULONG RED = 0xFF0000;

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
};
const USHORT dialogTableCount = sizeof dialogTable / sizeof dialogTable[0];

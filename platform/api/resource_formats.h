// The formats of the program's resources, and the one symbol through which
// the platform finds them. resources/ defines programModule with these
// formats; calls that name module NULLHANDLE read from it.
#pragma once
#include "platform/api/os2_types.h"

// Window classes named in dialog templates.
constexpr ULONG WC_FRAME = 0xFFFF0001;
constexpr ULONG WC_COMBOBOX = 0xFFFF0002;  // a drop-down list
constexpr ULONG WC_BUTTON = 0xFFFF0003;
constexpr ULONG WC_MENU = 0xFFFF0004;
constexpr ULONG WC_STATIC = 0xFFFF0005;
constexpr ULONG WC_ENTRYFIELD = 0xFFFF0006;
constexpr ULONG WC_TITLEBAR = 0xFFFF0009;
constexpr ULONG WC_MLE = 0xFFFF000A;  // multi-line entry

// String and message tables: texts in bundles of 16 consecutive ids,
// code page 437; a null entry is an id without text.
struct TextBundle {
  USHORT firstId;  // a multiple of 16
  const char* texts[16];
};

// A menu, one row per item in menu order. A level-1 row belongs to the
// submenu of the latest level-0 row with MIS_SUBMENU.
struct MenuItemTemplate {
  BYTE level;        // 0: action bar, 1: submenu item
  USHORT style;      // MIS_*
  USHORT attribute;  // MIA_*
  USHORT id;
  const char* text;  // a tilde marks the next letter as the mnemonic
};

struct MenuTemplate {
  ULONG id;
  USHORT codepage;
  const MenuItemTemplate* items;
  USHORT itemCount;
};

// A presentation parameter of a dialog control: PP_FONTNAMESIZE takes
// text ("16.Tms Rmn"), colours take rgb (0xRRGGBB). Id 0 is an unused slot.
struct PresParamTemplate {
  ULONG id;
  const char* text;
  ULONG rgb;
};

// One window of a dialog template, in dialog units with the origin at the
// bottom left of its parent.
struct DialogItemTemplate {
  ULONG windowClass;  // WC_*
  const char* text;   // an icon static names its icon as "\xFF" + 16-bit id
  ULONG style;        // WS_*, with the class's own styles (BS_*, ES_*, SS_*, DT_*, FS_*)
  USHORT id;
  SHORT x;
  SHORT y;
  SHORT cx;
  SHORT cy;
  PresParamTemplate presParams[2];
};

struct DialogTemplate {
  ULONG id;
  USHORT codepage;
  ULONG frameFlags;   // FCF_* of the dialog frame
  USHORT focusItem;   // id of the first focus item, 0 when none is named
  DialogItemTemplate frame;  // class WC_FRAME; text is the title
  const DialogItemTemplate* controls;  // in template order, which is tab order
  USHORT controlCount;
};

// An icon is a set of images for several displays. Pixels are palette
// indexes, one byte each, row by row from the top.
struct IconImage {
  USHORT width;
  USHORT height;
  USHORT colorCount;    // 2, 16 or 256
  const ULONG* palette;  // 0xRRGGBB, colorCount entries
  const BYTE* pixels;    // width * height bytes
  const BYTE* mask;      // width * height bytes, 1 where the icon is transparent; may be null
};

struct IconResource {
  ULONG id;
  const IconImage* images;
  USHORT imageCount;
};

// Help tables (resource type 18 on PM): one row per application window,
// naming by window id the window's help subtable and its extended-help
// panel. A help subtable (type 19) maps the ids of a window's items (menu
// items, controls) to help panels.
struct HelpTableEntry {
  USHORT windowId;
  USHORT subtableId;     // a HelpSubtable of the same module
  USHORT extendedPanel;  // shown for the window itself
};

struct HelpTable {
  ULONG id;
  const HelpTableEntry* entries;
  USHORT entryCount;
};

struct HelpSubtableEntry {
  USHORT itemId;
  USHORT panel;
};

struct HelpSubtable {
  ULONG id;
  const HelpSubtableEntry* entries;
  USHORT entryCount;
};

struct ProgramModule {
  const char* name;  // the module's name, which the desktop shows as the application's
  const char* desktopEntry;  // the id of the program's desktop entry, without ".desktop"
  const TextBundle* strings;
  USHORT stringBundleCount;
  const TextBundle* messages;
  USHORT messageBundleCount;
  const MenuTemplate* menus;
  USHORT menuCount;
  const DialogTemplate* dialogs;
  USHORT dialogCount;
  const IconResource* icons;
  USHORT iconCount;
  const HelpTable* helpTables;
  USHORT helpTableCount;
  const HelpSubtable* helpSubtables;
  USHORT helpSubtableCount;
};

extern const ProgramModule programModule;

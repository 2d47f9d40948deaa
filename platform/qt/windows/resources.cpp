// Window services: a module's resources. Finds dialog and menu templates,
// icons, help tables and subtables, and the texts of the string and message
// tables by id, and copies texts into the caller's buffer (WinLoadString,
// WinLoadMessage). Module NULLHANDLE is the program's own, programModule; no
// other module exists.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/qt/windows/resource_lookup.h"
#include "platform/testing/testing.h"
#include "platform/api/win_resource.h"

namespace {

// The one module that resources can come from.
const ProgramModule* res_module(HMODULE module) {
  return module == NULLHANDLE ? &programModule : nullptr;
}

// Entries are looked up by a linear walk: the tables hold a handful of rows.
template <typename Entry>
const Entry* res_find_by_id(const Entry* table, USHORT count, ULONG id) {
  for (USHORT i = 0; i < count; ++i)
    if (table[i].id == id) return &table[i];
  return nullptr;
}

const char* res_find_text(const TextBundle* bundles, USHORT bundleCount, ULONG id) {
  for (USHORT i = 0; i < bundleCount; ++i) {
    const TextBundle& bundle = bundles[i];
    if (id >= bundle.firstId && id < ULONG(bundle.firstId) + 16) return bundle.texts[id - bundle.firstId];
  }
  return nullptr;
}

// Copies text cut to bufferLength - 1 bytes with a terminating zero; an
// empty text counts as none. Without a text the buffer is left empty.
LONG res_copy_text(const char* text, LONG bufferLength, PSZ buffer) {
  if (buffer == nullptr || bufferLength <= 0) return 0;
  if (text == nullptr) {
    buffer[0] = '\0';
    return 0;
  }
  std::size_t length = std::min(std::strlen(text), std::size_t(bufferLength - 1));
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
  return LONG(length);
}

LONG res_load_text(const char* call, const char* text, ULONG id, LONG bufferLength, PSZ buffer) {
  if (pmtest::active() && pmtest::should_fail(call, std::to_string(id).c_str())) text = nullptr;
  return res_copy_text(text, bufferLength, buffer);
}

}  // namespace

const DialogTemplate* res_find_dialog(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_by_id(m->dialogs, m->dialogCount, id) : nullptr;
}

const MenuTemplate* res_find_menu(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_by_id(m->menus, m->menuCount, id) : nullptr;
}

const IconResource* res_find_icon(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_by_id(m->icons, m->iconCount, id) : nullptr;
}

const HelpTable* res_find_help_table(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_by_id(m->helpTables, m->helpTableCount, id) : nullptr;
}

const HelpSubtable* res_find_help_subtable(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_by_id(m->helpSubtables, m->helpSubtableCount, id) : nullptr;
}

const char* res_find_string(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_text(m->strings, m->stringBundleCount, id) : nullptr;
}

const char* res_find_message(HMODULE module, ULONG id) {
  const ProgramModule* m = res_module(module);
  return m ? res_find_text(m->messages, m->messageBundleCount, id) : nullptr;
}

LONG WinLoadString(HAB, HMODULE module, ULONG id, LONG bufferLength, PSZ buffer) {
  return res_load_text("WinLoadString", res_find_string(module, id), id, bufferLength, buffer);
}

LONG WinLoadMessage(HAB, HMODULE module, ULONG id, LONG bufferLength, PSZ buffer) {
  return res_load_text("WinLoadMessage", res_find_message(module, id), id, bufferLength, buffer);
}

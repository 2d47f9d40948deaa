// The program's option flags, flag access by category id, and the enabled list.
#include "core/practice_options.h"

PracticeOptions practiceOptions;

SHORT* PracticeOptions::flag(CategoryId id) {
  // A negative position means the id has no slot, so it must be tested before it indexes flags.
  int position = category_position(id);
  return position < 0 ? nullptr : &flags[position];
}

const SHORT* PracticeOptions::flag(CategoryId id) const {
  int position = category_position(id);
  return position < 0 ? nullptr : &flags[position];
}

SHORT PracticeOptions::get_flag(CategoryId id) const {
  const SHORT* value = flag(id);
  // An unknown id thus reads like a disabled category; flag() tells the two apart.
  return value ? *value : 0;
}

bool PracticeOptions::set_flag(CategoryId id, SHORT value) {
  SHORT* target = flag(id);
  if (!target) return false;
  *target = value;
  return true;
}

void build_enabled_list(const PracticeOptions& options, CategoryId (&list)[CATEGORY_COUNT],
                        USHORT& count) {
  count = 0;
  for (int position = 0; position < CATEGORY_COUNT; ++position) {
    // At most one id per position, so the list cannot overflow. Initial flags 0, 1, 1 give the ids
    // of positions 1 and 2, count 2.
    if (options.flags[position] != 0) list[count++] = CATEGORY_TABLE[position].id;
  }
}

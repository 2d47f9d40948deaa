// The option flags, one per category, and the list of enabled categories
// that Start builds from them.
#pragma once
#include "core/categories.h"

struct PracticeOptions {
  // One signed 16-bit flag per category, in CATEGORY_TABLE order; any value
  // but 0 enables the category. Initially only 3- and 4-letter words.
  SHORT flags[CATEGORY_COUNT] = {0, 1, 1};

  // The flag of a category, or nullptr for an id that is no category.
  SHORT* flag(CategoryId id);
  const SHORT* flag(CategoryId id) const;
  // The flag's value; 0 (not enabled) for an id that is no category.
  SHORT get_flag(CategoryId id) const;
  // Stores the value; false, and nothing changed, for an id that is no category.
  bool set_flag(CategoryId id, SHORT value);
};

// The program's one set of options, from start to end of the process.
extern PracticeOptions practiceOptions;

// Stores the ids of the enabled categories, in table order, into the first
// slots of the list and their number into count. Slots at and beyond the
// count keep what an earlier build left there.
void build_enabled_list(const PracticeOptions& options, CategoryId (&list)[CATEGORY_COUNT],
                        USHORT& count);

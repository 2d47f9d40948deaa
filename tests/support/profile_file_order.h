// The categories in the order of a profile file's values, as the file
// format lists them: four a line on lines 1 to 5, three on line 6. Written
// out here, apart from the program's own table, so that the tests compare
// the program with the format rather than with itself.
#pragma once
#include <iterator>

#include "core/categories.h"

inline constexpr CategoryId FILE_ORDER[] = {
    CAT_LETTERS_2,  CAT_LETTERS_3,   CAT_LETTERS_4,     CAT_LETTERS_5,
    CAT_LETTERS_6,  CAT_LETTERS_7,   CAT_LETTERS_8,     CAT_LETTERS_9,
    CAT_LETTERS_10, CAT_LETTERS_11,  CAT_LETTERS_12,    CAT_LETTERS_13,
    CAT_LETTERS_14, CAT_COLORS,      CAT_MONTHS,        CAT_PROVINCES,
    CAT_CAPITALS,   CAT_NUMBERS_0_9, CAT_NUMBERS_10_19, CAT_NUMBERS_TENS,
    CAT_DAYS,       CAT_PERSONS,     CAT_WATERS,
};
inline constexpr int FILE_LINE_LENGTHS[] = {4, 4, 4, 4, 4, 3};
static_assert(std::size(FILE_ORDER) == CATEGORY_COUNT);

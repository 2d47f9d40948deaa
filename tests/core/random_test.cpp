// The random generator: its sequence from a seed and the range reduction.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"

namespace {

std::vector<USHORT> first_values(int n) {
  std::vector<USHORT> values;
  for (int i = 0; i < n; ++i) values.push_back(random_value());
  return values;
}

TEST(Random, StartsFromStateOne) {
  EXPECT_EQ(randomState, 1u);
}

TEST(Random, SequenceFromASeedIsTheGenerators) {
  struct Case {
    USHORT seed;
    std::vector<USHORT> values;
  };
  const Case cases[] = {
      {1, {16838, 5758, 10113, 17515}},
      {0, {0, 21468, 9988, 22117}},
      {2, {908, 22817, 10239, 12914}},
      {12345, {21468, 9988, 22117, 3498}},
      {32768, {10038, 8464, 1374, 5613}},
      {65535, {3238, 11170, 25403, 26479}},
  };
  for (const Case& c : cases) {
    seed_random(c.seed);
    EXPECT_EQ(randomState, c.seed);
    EXPECT_EQ(first_values(4), c.values) << "seed " << c.seed;
  }
}

TEST(Random, ValuesStayWithinFifteenBits) {
  seed_random(4242);
  for (int i = 0; i < 100000; ++i) ASSERT_LE(random_value(), 32767);
}

TEST(Random, RangeIsTheNextValueModuloItsSize) {
  struct Case {
    USHORT a;
    USHORT b;
    USHORT expected;  // from state 1, whose first value is 16838
  };
  const Case cases[] = {
      {0, 0, 0},              // a range of one: always a, a number still taken
      {0, 1, 0},              // 16838 is even
      {0, 9, 8},              // 16838 mod 10
      {5, 9, 8},              // 5 + 16838 mod 5
      {100, 100, 100},
      {0, 65535, 16838},      // the range wraps to 0: all 65536 values
      {10, 9, 16848},         // likewise, offset by a
      {65530, 65535, 65532},  // 65530 + 16838 mod 6
      {65535, 1, 1},          // range 3: 65535 + 16838 mod 3 wraps to 1
  };
  for (const Case& c : cases) {
    randomState = 1;
    EXPECT_EQ(random_in_range(c.a, c.b), c.expected) << c.a << ".." << c.b;
    EXPECT_EQ(random_value(), 5758) << "exactly one number taken";
  }
}

}  // namespace

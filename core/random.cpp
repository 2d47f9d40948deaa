// The linear congruential generator and its range reduction.
#include "core/random.h"

ULONG randomState = 1;

void seed_random(USHORT seed) { randomState = seed; }

USHORT random_value() {
  randomState = randomState * 1103515245u + 12345u;  // ULONG arithmetic wraps modulo 2^32
  return static_cast<USHORT>((randomState >> 16) & 0x7FFF);
}

USHORT random_in_range(USHORT a, USHORT b) {
  USHORT range = static_cast<USHORT>(b - a + 1);
  USHORT r = random_value();
  USHORT offset = range == 0 ? r : static_cast<USHORT>(r % range);
  return static_cast<USHORT>(a + offset);
}

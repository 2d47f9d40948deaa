// The program's one random generator: a 32-bit linear congruential
// generator yielding 15-bit values. Its state is plain program state, so a
// test can set it and know every number that follows.
#pragma once
#include "platform/api/os2_types.h"

extern ULONG randomState;  // initially 1

// The state becomes the seed, zero-extended. Start-up passes the low 16 bits of now.
void seed_random(USHORT seed);

// Advances the state (state * 1103515245 + 12345, modulo 2^32) and returns
// bits 16 to 30 of it: 0 to 32767.
USHORT random_value();

// a + random_value() modulo (b - a + 1), all in 16-bit unsigned arithmetic.
// Always takes one number. A range that wraps to 0 (a = 0, b = 65535) spans
// all 65536 values, so the result is a + random_value().
USHORT random_in_range(USHORT a, USHORT b);

/*
 * Checks that the word store holds no words or blocks before any loading.
 */
#include <gtest/gtest.h>

#include "core/word_store.h"

TEST(WordStore, StartsEmpty) {
  for (int n = MIN_WORD_LENGTH; n <= MAX_WORD_LENGTH; ++n) {
    EXPECT_EQ(wordStore.of_length(n).count, 0);
    EXPECT_EQ(wordStore.of_length(n).block, nullptr);
  }
}

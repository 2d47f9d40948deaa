// The program's one word store; empty until the word files are loaded.
#include "core/word_store.h"

WordStore wordStore;

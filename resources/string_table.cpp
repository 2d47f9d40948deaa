// Placeholder until the string table lands.
#include "resources/tables.h"

const TextBundle stringTable[1] = {};
const USHORT stringTableBundleCount = 0;

// Placeholder until the message table lands.
#include "resources/tables.h"

const TextBundle messageTable[1] = {};
const USHORT messageTableBundleCount = 0;

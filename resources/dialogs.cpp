// Placeholder until the dialog templates land.
#include "resources/tables.h"

const DialogTemplate dialogTable[1] = {};
const USHORT dialogTableCount = 0;

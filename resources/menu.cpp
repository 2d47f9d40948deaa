// Placeholder until the menu lands.
#include "resources/tables.h"

const MenuTemplate menuTable[1] = {};
const USHORT menuTableCount = 0;

// Placeholder until the icon lands.
#include "resources/tables.h"

const IconResource iconTable[1] = {};
const USHORT iconTableCount = 0;

// Help manager messages. The help manager itself comes later; the program
// already answers the keys-help question.
#pragma once
#include "platform/os2_types.h"

constexpr ULONG HM_DISPLAY_HELP = 0x0222;
constexpr ULONG HM_EXT_HELP = 0x0223;
constexpr ULONG HM_QUERY_KEYS_HELP = 0x0230;
constexpr ULONG HM_RESOURCEID = 0;

// The product-information dialog: the program's name, version, icon and
// where it was made. Shown at start-up and from Help > Product information.
#pragma once
#include "platform/api/os2_types.h"

MRESULT product_info_dialog_proc(HWND dialog, ULONG msg, MPARAM mp1, MPARAM mp2);

// Leaves only Move and Close, in their order, in the dialog's system menu.
void trim_system_menu(HWND dialog);

// Help > Product information: the dialog, owned by the main client window.
// Returns the dialog's result.
ULONG show_product_info();

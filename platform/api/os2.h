// Everything of our Presentation Manager API that the program uses.
#pragma once
#include "platform/os2_types.h"
#include "platform/dos_api.h"
#include "platform/win_queue.h"
#include "platform/win_frame.h"
#include "platform/win_dialog.h"
#include "platform/win_file_dialog.h"
#include "platform/win_msgbox.h"
#include "platform/win_resource.h"
#include "platform/gpi.h"
#include "platform/help_manager.h"

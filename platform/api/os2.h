// Everything of our Presentation Manager API that the program uses.
#pragma once
#include "platform/api/os2_types.h"
#include "platform/api/dos_api.h"
#include "platform/api/dos_user_folders.h"
#include "platform/api/win_queue.h"
#include "platform/api/win_frame.h"
#include "platform/api/win_dialog.h"
#include "platform/api/win_codepage.h"
#include "platform/api/win_file_dialog.h"
#include "platform/api/win_msgbox.h"
#include "platform/api/win_resource.h"
#include "platform/api/gpi.h"
#include "platform/api/help_manager.h"

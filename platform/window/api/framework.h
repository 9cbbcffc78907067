// The one header the window code includes for the platform's window half: windows,
// dialogs, controls, drawing, the application object and the resources' shapes.
#pragma once

#include "arrays.h"
#include "code_page.h"
#include "controls.h"
#include "cstring.h"
#include "dialog.h"
#include "gdi.h"
#include "menu.h"
#include "message_map.h"
#include "resource_module.h"
#include "win_app.h"
#include "win_constants.h"
#include "win_types.h"
#include "wnd.h"

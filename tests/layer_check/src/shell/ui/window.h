// Allowed: its logic layer and the widget layer below.
#include "shell/menu.h"
#include "core/ui/canvas.h"

// Allowed: its logic layer and the widget layer below.
#include "shell/menu.h"
#include "store/ui/canvas.h"

// Refused: a widget layer above.
#include "core/ui/canvas.h"
#include "shell/ui/window.h"

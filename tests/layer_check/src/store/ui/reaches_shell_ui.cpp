// Refused: a widget layer above.
#include "store/ui/canvas.h"
#include "shell/ui/window.h"

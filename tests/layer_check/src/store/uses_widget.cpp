// Refused: logic using a widget layer.
#include "store/table.h"
#include "store/ui/canvas.h"

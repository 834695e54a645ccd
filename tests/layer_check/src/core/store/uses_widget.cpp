// Refused: logic using a widget layer.
#include "core/store/table.h"
#include "core/ui/canvas.h"

// Refused: logic using its own widgets.
#include "shell/ui/window.h"

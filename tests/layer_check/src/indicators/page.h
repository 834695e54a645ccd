// Allowed.
#include "shell/menu.h"

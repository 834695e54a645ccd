// Allowed: a widget layer uses its logic layer (stats) and those below.
#include "core/stats/stat.h"

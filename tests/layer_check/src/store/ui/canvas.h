// Allowed: a widget layer uses its logic layer (stats) and those below.
#include "stats/stat.h"

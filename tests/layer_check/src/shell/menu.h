// Allowed.
#include "stats/stat.h"

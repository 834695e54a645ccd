// Allowed.
#include "core/stats/stat.h"

// Allowed: its own layer (store), beside and by full path.
#include "../store/table.h"
#include "store/table.h"

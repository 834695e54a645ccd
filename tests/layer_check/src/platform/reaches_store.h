// Refused: the platform under the store.
#include "platform/base.h"
#include "store/table.h"

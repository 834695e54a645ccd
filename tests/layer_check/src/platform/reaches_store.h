// Refused: the platform under the store.
#include "platform/base.h"
#include "core/store/table.h"

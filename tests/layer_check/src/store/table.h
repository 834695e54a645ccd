// Allowed: the platform below.
#include "platform/base.h"

// Allowed: own layer and the store below.
#include "core/codes/code.h"
#include "core/indicators/zone.h"
#include <vector>
#include "not_here.h"

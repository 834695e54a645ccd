// Allowed: own layer and the store below.
#include "formula/codes/code.h"
#include "store/indicators/zone.h"
#include <vector>
#include "not_here.h"

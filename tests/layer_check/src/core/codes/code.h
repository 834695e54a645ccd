// Allowed: the formula layer also holds core/codes.
#include "formula/engine.h"

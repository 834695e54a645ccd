// Allowed: the formula layer also holds formula/codes.
#include "formula/engine.h"

// Allowed.
#include "formula/engine.h"

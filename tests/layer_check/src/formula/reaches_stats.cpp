// Refused: statistics sit above the formula engines.
#include "formula/engine.h"
#include "stats/stat.h"

/*
 * The body is empty, so calling it has no effect in any order.
 */
#include "stats/install.h"

void install_stats() {}

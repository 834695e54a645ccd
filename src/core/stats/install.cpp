/*
 * Provides the statistics install step; its body is empty, so calling it changes nothing.
 */
#include "core/stats/install.h"

void install_stats() {}

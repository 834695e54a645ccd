// Allowed: a subsystem further down.
#include "indicators/page.h"

#include "indicators/ui/install.h"

void install_indicators() {}

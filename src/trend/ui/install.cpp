#include "trend/ui/install.h"

void install_trend() {}

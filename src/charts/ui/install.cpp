#include "charts/ui/install.h"

void install_charts() {}

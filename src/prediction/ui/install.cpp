#include "prediction/ui/install.h"

void install_prediction() {}

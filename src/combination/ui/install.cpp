#include "combination/ui/install.h"

void install_combination() {}

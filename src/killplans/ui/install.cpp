#include "killplans/ui/install.h"

void install_killplans() {}

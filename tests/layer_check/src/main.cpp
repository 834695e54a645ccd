// Allowed: the program uses every layer.
#include "shell/ui/window.h"
#include "combination/model.h"
#include "fetcher/nadrel_api.h"

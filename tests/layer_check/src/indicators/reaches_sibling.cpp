// Refused: a subsystem further up.
#include "indicators/page.h"
#include "combination/model.h"

// Refused: the fetcher uses nothing of the program.
#include "fetcher/feed.h"
#include "platform/base.h"

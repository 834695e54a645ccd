// Allowed: the export; refused: the fetcher inside.
#include "fetcher/nadrel_api.h"
#include "fetcher/feed.h"

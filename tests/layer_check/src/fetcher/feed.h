// Inside the fetcher.
#include "fetcher/nadrel_api.h"

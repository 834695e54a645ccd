#pragma once
// The hits of the limit-condition search window (极限条件搜索) as conditions, as its last search or
// tidy-up left them; the prediction subsystem keeps them for the process.
#include "store/condition_records.h"

tselfzb& limit_search_hits();

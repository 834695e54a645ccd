#pragma once
// The statistics routines that walk the working set from its current record: omissions, hit
// statistics, value ranges and balance of formulas, and texts about the current draw.
#include "stats/stats_formula_text.h"
#include "stats/stats_hits.h"
#include "stats/stats_omission.h"
#include "stats/stats_ranges.h"
#include "stats/stats_texts.h"

#pragma once
// The statistics routines that walk the working set from its current record: omissions, hit
// statistics, value ranges and balance of formulas, and texts about the current draw.
#include "core/stats/stats_formula_text.h"
#include "core/stats/stats_hits.h"
#include "core/stats/stats_omission.h"
#include "core/stats/stats_ranges.h"
#include "core/stats/stats_texts.h"

#pragma once
// Extra charts, statistics and transforms: "更多图表" (f_moredb), "统计区" (f_tjq) and the data
// transformation.
void install_charts();
// The tab contents of "更多图表" written so far, by tab name (also for tests that make the page).
void register_moredb_tabs();

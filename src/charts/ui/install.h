#pragma once
// Extra charts, statistics and transforms: "更多图表" (f_moredb), "统计区" (f_tjq), the data
// transformation (f_bh, asked for by transform_request) and the interval view (f_jgcl, asked for by
// interval_view_request).
void install_charts();
// The tab contents of "更多图表" written so far, by tab name (also for tests that make the page).
void register_moredb_tabs();

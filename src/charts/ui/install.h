#pragma once
// Extra charts, statistics and transforms: "更多图表" (f_moredb), "统计区" (f_tjq), the data
// transformation (f_bh, asked for by transform_request) and the interval view (f_jgcl, asked for by
// interval_view_request).
void install_charts();

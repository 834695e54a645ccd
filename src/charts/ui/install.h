#pragma once
// Extra charts, statistics and transforms: "更多图表" (f_moredb), "统计区" (f_tjq) and the data
// transformation. Registers nothing until its windows are written.
void install_charts();

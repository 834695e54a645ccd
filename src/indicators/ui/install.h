#pragma once
// Indicator analysis and management: the analysis window "指标剖析" (reached through the
// series_analysis_request) with its signal chart tab and dialogs, the formula input dialog
// "辅助输入", and the page "指标管理" (f_zbpx). The other ten tabs come from analysis_tab_set.h.
void install_indicators();

#pragma once
// Indicator analysis and management: the analysis window "指标剖析", which every opener reaches
// through the series_analysis_window() slot, and later the "指标管理" page (f_zbpx).
void install_indicators();

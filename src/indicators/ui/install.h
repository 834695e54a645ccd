#pragma once
// Indicator analysis and management: the "指标管理" page (f_zbpx) and the analysis window. Registers
// nothing until its windows are written.
void install_indicators();

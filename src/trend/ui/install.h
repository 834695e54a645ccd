#pragma once
// The trend analysis window: the "综合分析" page (f_fxd) and its charts. Registers nothing until its
// windows are written.
void install_trend();

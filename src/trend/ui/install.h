#pragma once
// The trend analysis window: the "综合分析" page (f_fxd) with its tabs, chart editors and dialogs,
// registered as the trend subsystem.
void install_trend();

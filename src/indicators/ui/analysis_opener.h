#pragma once
// The one way into the analysis window: every opener fills a request (the series or its formula,
// caption, name, formula text, range) and calls open_series_analysis, directly or through the
// series_analysis_request that install_indicators() offers to the lower layers.
#include "shell/dialog_requests.h"

class QWidget;
class Tf_zbpxz;

// Writes the series into the chosen window's value column, sets its range and names and shows it:
// the dialog modally, 36 draws back from the newest, with the cursor of work_set put back
// afterwards (also when an evaluation raised); the embedded window in place, on the newest draw.
// Nothing opens after "公式有误", or for the embedded window before the trend window made it.
void open_series_analysis(const series_analysis_request& request);

// The dialog instance f_zbpxz, made on first use.
Tf_zbpxz* f_zbpxz();
// Makes the instance that the trend window shows inside its panel p_zbpxz (once; a second call
// returns the first window).
Tf_zbpxz* make_embedded_analysis_window(QWidget* panel);
// The embedded instance, nullptr until the trend window made it.
Tf_zbpxz* f_zbpxz_embedded();

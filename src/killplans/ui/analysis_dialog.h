#pragma once
// The indicator analysis dialog (f_zbpxz) is closed before this window opens a window of its own
// over the page, so the two do not stand on top of each other.
void close_analysis_dialog();

#pragma once
// The shell's settings files as stores: the alarm files (loaded at start-up, written at close) and
// the prediction schemes of the current play way (loaded by the prediction page through the store,
// so that a close writes them only once they were read).
void register_settings_file_stores();

#pragma once
// The program's short sounds ("sound/mousedown.wav", "sound/dingdong.wav", ...), played without
// waiting. Each file is loaded once and kept; a missing file is silent, as the sounds are only a
// courtesy and a desktop without audio must run the program all the same.
#include <string>

// Plays app_dir + relative. False when the file does not exist (nothing is played).
bool play_program_sound(const std::string& relative);

#pragma once
// Character classes that several readers of the program's text files share.

// A blank or a control code (every byte up to the blank), as the readers of settings and number
// lists trim them.
inline bool is_blank_or_control(char c) { return static_cast<unsigned char>(c) <= ' '; }

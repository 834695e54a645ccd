#pragma once
// The program's skins: nine built-in style sheets (the skin store) and the one that is active.
// i_skin_index of the settings picks a built-in skin; -1 (and any other index outside the store)
// means no skin, the plain look of the desktop. The live labels of the status line take their
// colours from the active sheet. A skin is applied to the whole application, so the
// dialogs wear it too.
#include <QString>
#include <string>

inline constexpr int builtin_skin_count = 9;

// The number of skins in the store.
int skin_count();
// Name and style sheet of a built-in skin; empty for an index outside 0..8.
QString skin_name(int index);
QString skin_style_sheet(int index);

// The plain look: the desktop's own style, with only the colours of the status line and the tickers.
QString plain_style_sheet();
// Activates built-in skin `index`; an index outside the store activates the plain look.
void activate_skin(int index);
void deactivate_skin();
// The style sheet now in force.
QString active_style_sheet();

// Style-sheet files (".qss") replace the old ".skn" skin files, which Qt cannot read.
inline constexpr const char* skin_file_filter = "皮肤文件(*.qss)|*.qss";
inline constexpr std::size_t skin_file_limit = 1 << 20;
// Activates the style sheet of a skin file (UTF-8 text). False, with the message shown, when the
// file cannot be read or is larger than skin_file_limit; the active skin then stays.
bool load_skin_file(const std::string& path);

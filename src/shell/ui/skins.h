#pragma once
// The program's skins: nine built-in style sheets (the skin store) and the one that is active.
// i_skin_index of the settings picks a built-in skin; -1 (and any other index outside the store)
// means no skin, the plain look of the desktop. The live labels of the status line take their
// colours from the active sheet. A skin is applied to the whole application, so the
// dialogs wear it too. The plain look sets no application sheet: under one, every widget of the
// program carries some kilobytes of palette, font and rules, about 30 MiB over all the pages; the
// live labels wear the plain colours on their own sheets instead.
#include <QString>
#include <string>

class QWidget;

inline constexpr int builtin_skin_count = 9;

// The number of skins in the store.
int skin_count();
// Name and style sheet of a built-in skin; empty for an index outside 0..8.
QString skin_name(int index);
QString skin_style_sheet(int index);

// The plain colours of the status line and the tickers, as rules for the live labels.
QString plain_style_sheet();
// Activates built-in skin `index`; an index outside the store activates the plain look.
void activate_skin(int index);
void deactivate_skin();
// The application's style sheet now in force (empty in the plain look).
QString active_style_sheet();
// Registers one of the live labels (found by its object name in the rules): it wears the plain
// colours itself while no skin or skin file is active.
void wear_live_colours(QWidget* label);

// Style-sheet files (".qss") replace the old ".skn" skin files, which Qt cannot read.
inline constexpr const char* skin_file_filter = "皮肤文件(*.qss)|*.qss";
inline constexpr std::size_t skin_file_limit = 1 << 20;
// Activates the style sheet of a skin file (UTF-8 text). False, with the message shown, when the
// file cannot be read or is larger than skin_file_limit; the active skin then stays.
bool load_skin_file(const std::string& path);

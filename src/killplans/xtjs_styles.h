#pragma once
// The styles of the 形态及常用指标荐杀 tab: which indicator a style kills, over which value range,
// the labels its values show as and the file its plans live in; and the 常用指标 list file
// "save/tdsh/xtjs_zb.txt" that offers the indicator items.
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "killplans/plan_tables.h"

// The 24 pattern buttons (rb_dxjo .. rb_dxlwr, rb_zxjo .. rb_zxlwr), then the indicator button
// rb_xtjs_zb and the two-digit button rb_xtjs_2m.
inline constexpr int xtjs_pattern_buttons = 24;
inline constexpr int xtjs_indicator_button = 24;
inline constexpr int xtjs_two_digit_button = 25;
inline constexpr int xtjs_button_count = 26;

struct xtjs_button {
    const char* name;     // "rb_dxjo"
    const char* caption;  // "单选奇偶"
};
const std::array<xtjs_button, xtjs_button_count>& xtjs_buttons();
// combo_xtjs_2m's items.
inline constexpr std::array<const char*, 4> xtjs_two_digit_items{"组选二码", "百十二码", "十个二码", "百个二码"};

// What the tab's style controls show.
struct xtjs_choice {
    int button = 0;              // index into xtjs_buttons()
    std::string indicator_item;  // combo_xtjs_zb's text
    int two_digit_item = 0;      // combo_xtjs_2m's item
};

struct xtjs_style {
    std::string path;     // the style's plan file
    std::string caption;  // "单选奇偶", an indicator's name, "百十二码值"
    std::string formula;  // the indicator whose values the style kills
    int lo = 0;
    int hi = 0;
};

inline constexpr const char* indicator_wrong_text = "无权限使用该指标，或指标有误";

// The style of the choice for the lottery type. For an indicator item the code is compiled and
// its range taken over the working set; a code that does not compile gives "无权限使用该指标，或
// 指标有误", and a name that cannot be a file name below save/tdsh (path separators, "..",
// control characters) a message naming it; both give no style, so no file is read or written.
// With say_why false the style is refused without the messages.
std::optional<xtjs_style> get_xtjs_style(const xtjs_choice& choice, int type, bool say_why = true);
// The labels of the values 0..hi of a pattern style (8, 27, 4 or 10); none for the indicator and
// two-digit styles.
std::vector<std::string> fill_xtjs_labels(const xtjs_choice& choice);

// The indicator name as it stands in a file name: its first 30 GBK bytes, never cut inside a
// character.
std::string xtjs_file_key(const std::string& caption);
// Whether the key can name a file inside save/tdsh: no separators, no "..", no control characters.
bool is_safe_file_key(const std::string& key);
// Whether the path, resolved, names a file directly inside save/tdsh.
bool lies_in_tdsh_folder(const std::string& path);

// app_dir + "save/tdsh/xtjs_zb.txt".
std::string xtjs_list_file_name();
// The list's lines, every line an item, the file first written with "百位    z_num1",
// "十位    z_num2", "个位    z_num3" when missing. Raises io_error.
std::vector<std::string> load_xtjs_list();

// xtjs_plans for the style: the file written with 1000 random formulas of the style's range when
// missing, then read into the table. False, with the table as it was, when the choice gives no
// style.
bool load_xtjs_plans(const xtjs_choice& choice, int type, plan_table& table, std::mt19937_64& random);

#pragma once
// The magic kill-combination schemes ("魔力定杀组合") of the prediction page and their file
// "save/predict_xml_file_" + main count + extra count + ".xml": one file per play-way shape, one
// node "cp" + N per lottery type under "cpstyle"; a load or save touches only the current type's
// node, a clone every type's node.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One plan of a scheme.
struct tmlszh_fa_data {
    std::string str_zb;          // indicator code or formula
    std::string str_caption;     // caption in the plan list
    std::string str_gs;          // formula code (formula method)
    std::string str_gs_caption;  // formula name (formula method)
    int32_t i_zb_min = 0;
    int32_t i_zb_max = 0;
    int32_t i_mlszh_index = 0;  // magic method 0..3 ("妙算", "巧算", "智算", "慧算")
    uint8_t b_kind = 0;         // 0 杀全码, 1 指标杀值, 2 定全码, 3 指标定值
    uint8_t b_method = 0;       // 0 魔力算法, 1 公式算法
    bool bln_check = false;     // ticked in the page's plan list
    bool bln_show_ws = false;   // show only b_show_ws digits
    uint8_t b_justify = 0;      // 0 相等, 1 包含
    uint8_t b_show_ws = 0;      // digits shown, 1..9

    bool operator==(const tmlszh_fa_data&) const = default;
};

constexpr int32_t mlszh_max_plans = 100;

struct tmlszh_fa {
    std::array<tmlszh_fa_data, mlszh_max_plans> data{};
    int32_t i_count = 0;  // plans used
    std::string str_fa_name;

    bool operator==(const tmlszh_fa&) const = default;
};

// The schemes of the current lottery type and play way.
std::vector<tmlszh_fa>& mlszh_schemes();

// app_dir + "save/predict_xml_file_" + work_main_count + work_extra_count + ".xml".
std::string default_predict_xml_file();

// "str_num_param": b_kind, b_method, i_zb_min, i_zb_max, i_mlszh_index, bln_check, bln_show_ws,
// b_justify, b_show_ws in decimal joined by "\" (Booleans as 1 or 0).
std::string format_num_param(const tmlszh_fa_data& plan);
// Reads the nine positions into the plan; missing positions count as 0. conversion_error for a
// piece that is no integer, range_error for more than 51 pieces or a byte field outside 0..255.
void parse_num_param(const std::string& text, tmlszh_fa_data& plan);

// Writes the skeleton (root "predict", "regular_set", "cpstyle" with "cp0".."cp20", each with an
// empty "mls"), replacing the file.
void new_predict_xml(const std::string& file_name);
// Fills mlszh_schemes() from the current type's node, writing the skeleton first when the file is
// missing. A "cpstyle" without children changes nothing. A file that cannot be parsed raises
// io_error; a bad number stops the load with the schemes read before it.
void load_predict_xml(const std::string& file_name);
// Stores mlszh_schemes() into the current type's node (skeleton first when the file is missing).
void save_predict_xml(const std::string& file_name);
// Stores mlszh_schemes() into every type's node of the file.
void clone_predict_xml(const std::string& file_name);

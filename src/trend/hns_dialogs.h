#pragma once
// The requests and answers of the matrix dialogs: "矩阵设置" (typing a matrix cell by cell, also
// used by the extra-charts page), "保存" (where a matrix goes) and "设计行列式" (a cell order by
// clicks, written as a ".hls" design file).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// "矩阵设置" (f_jzset). The cell texts are by column then row: cells[c * 10 + r]; "空" is empty.
// Without cells the dialog keeps the texts of its last showing.
struct jzset_request {
    int32_t columns = 6;
    int32_t rows = 6;
    std::string name{};
    std::optional<std::array<std::string, 100>> cells{};
};
struct jzset_result {
    int32_t columns = 6;
    int32_t rows = 6;
    std::string name{};
    std::array<std::string, 100> cells{};  // cells[c * 10 + r], "空" outside the size
    const std::string& cell(int32_t column, int32_t row) const {
        return cells[static_cast<std::size_t>(column * 10 + row)];
    }
};
inline constexpr const char* jzset_empty_cell = "空";

// "保存" (f_hns_save): the ten built-in slot names the list shows.
enum class hns_save_choice : uint8_t { builtin, save_as, none };
struct hns_save_request {
    std::array<std::string, 10> slot_names{};
};
struct hns_save_result {
    hns_save_choice choice = hns_save_choice::builtin;
    int32_t slot = 0;  // 0..9, file "save/inthns" + (slot + 1) + ".jz"
};
// The form's own slot names: "内置行列式一" .. "内置行列式十".
std::array<std::string, 10> hns_save_default_slot_names();

// "设计行列式" (f_selfhns): the text of a design file of the numbers placed, in design order; four
// lines of ten positions each (within the size), each number as two digits and two blanks.
std::string selfhns_design_text(const std::array<int32_t, 40>& placed, int32_t cells);

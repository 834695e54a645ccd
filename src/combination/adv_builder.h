#pragma once
// The frame that the four advanced-condition builders ("数据类型", "定位匹配", "自由匹配", "二码过滤")
// share, without widgets: the list of lines with their sub-formulas, the position label, delete
// and clear, add and replace around the kind's own checks, the tolerance range, OK and the parse of
// what the panel hands in, ".fsf" files and the filter assistant "过滤助手". Each kind derives and
// adds its value controls. A builder is one object for the whole run and keeps its controls between
// openings; each showing rebuilds the list from the hand-over and resets what the kind names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combination/adv_condition.h"
#include "combination/check_items.h"
#include "shell/dialog_requests.h"

inline constexpr std::string_view adv_replace_unselected_text = "请先在右边列表中选择要替换的条件。";
inline constexpr std::string_view adv_assistant_unselected_text = "请先在右边列表中选择要分析的条件。";

// One list line and its sub-formula.
struct adv_line {
    std::string text;
    std::string formula;
};

class adv_builder {
public:
    explicit adv_builder(std::string kind) : kind_(std::move(kind)) {}
    virtual ~adv_builder() = default;
    adv_builder(const adv_builder&) = delete;
    adv_builder& operator=(const adv_builder&) = delete;

    // The kind's name: the dialog's caption and the name a save proposes.
    const std::string& kind() const { return kind_; }

    // ---- The hand-over ----
    // FormShow: the list, its sub-formulas and the range from what the panel handed in, then the
    // kind's value controls reset. The position label stays.
    void show(const adv_condition& handed_in);
    // b_okClick: the caption and formula of the list as it stands; nothing is checked.
    adv_condition ok() const { return build_adv_condition(s_); }
    // FormClose: the sub-formulas go.
    void close() { s_.line_formulas.clear(); }

    // ---- The list ----
    const std::vector<std::string>& lines() const { return s_.lines; }
    const std::vector<std::string>& line_formulas() const { return s_.line_formulas; }
    int32_t selected() const { return selected_; }  // -1 for none
    const std::string& position_label() const { return label_; }
    // ListBox1Click: selects the line and loads it into the value controls.
    void click_line(int32_t index);
    // "添加=>" / "替换>=": the kind's checks, then the line built from the value controls appended
    // or put in place of the selected one. False after a message.
    bool add() { return put_line(false); }
    bool replace() { return put_line(true); }
    void delete_line();  // "删除<="
    void clear_lines();  // "全删<<"

    // ---- 容错 ----
    bool rc() const { return s_.rc; }
    void set_rc(bool on) { s_.rc = on; }
    const std::string& rc_from() const { return s_.rc_from; }
    const std::string& rc_to() const { return s_.rc_to; }
    void set_rc_from(std::string text) { s_.rc_from = std::move(text); }
    void set_rc_to(std::string text) { s_.rc_to = std::move(text); }

    // ---- ".fsf" files, through the file choosers; io_error travels ----
    void save_file() const;  // "保存"
    void load_file();        // "调出"
    void save_to(const std::string& chosen) const;
    // A damaged file is reported and the list and range stay as they were (false).
    bool load_from(const std::string& file);

    // ---- "过滤助手" ----
    // The analysis window on the per-draw value of the kind's expression. Every kind but "数据类型"
    // needs a selected line (its absence is reported, nothing opens).
    void filter_assistant() const;
    std::optional<series_analysis_request> filter_assistant_request() const;

protected:
    // What each kind adds to the frame.
    virtual void reset_controls() = 0;
    virtual void load_line(const std::string& line) = 0;
    // The kind's checks in their order; the first that fails shows its message (false).
    virtual bool check(bool replacing) const = 0;
    virtual adv_line build_line() const = 0;
    virtual bool assistant_needs_line() const { return true; }
    // The expression, caption and name of the assistant's series.
    virtual series_analysis_request assistant() const = 0;

    // Appends a line as an import does: the label shows count/count, the selection stays.
    void append_line(adv_line line);
    void set_label(int32_t number);

private:
    bool put_line(bool replacing);

    std::string kind_;
    adv_settings s_;
    int32_t selected_ = -1;
    std::string label_ = "0/0";
};

// ---- Helpers of the kinds ----

// "保留" and "滤除": the line's head "K-" or "D-", and the sub-formula negated by "=0" for 滤除.
std::string keep_head(bool retain);
std::string keep_formula(std::string formula, bool retain);
// 滤除 is chosen by a line that begins with "D".
bool line_retains(const std::string& line);
// The text from the third character to the next-to-last (the head and the closing ";" dropped).
std::string line_body(const std::string& line);
// The text cut at every separator.
std::vector<std::string> split_text(std::string_view text, char separator);
// The digits 0..9, ascending and each once, whose character occurs in the text.
std::string digits_in(std::string_view text);
// The text's characters, each a whole UTF-8 sequence.
std::vector<std::string> characters_of(const std::string& text);
// "," + c for every character c of the text.
std::string comma_each(const std::string& text);
// Unticks every count, then ticks the item of each number of the comma-separated text; pieces that
// name no item are passed over.
void tick_counts(check_items& counts, const std::string& text);
// ",c" for each ticked count.
std::string count_list(const check_items& counts);
// The lines of a bet file to import ("投注结果文件(*.txt)|*.txt"): the match counts must be chosen
// first ("导入文件前请先选择好匹配个数!"). Nothing after that message or a cancel.
std::optional<std::vector<std::string>> bet_file_for_import(const check_items& counts);

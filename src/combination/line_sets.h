#pragma once
// 交集运算 (Tf_jqys) without its widgets: the list of bet-list text files, the way they are
// combined, the result, and its transfer into the bet list. Lines are compared whole, letters
// without regard to case, nothing trimmed. Each combination is one pass over each list with a hash
// set, so two files of a million lines take a moment, not hours.
#include <cstdint>
#include <string>
#include <vector>

class zh_model;

// The group "运算方式".
enum class line_set_mode : uint8_t {
    intersection,   // rb_jq "交集": R keeps its lines that B holds
    union_of,       // rb_pq "并集": B's lines R does not hold yet are appended, each once
    difference,     // rb_cq "差集（从上往下减）": R loses its lines that B holds
    concatenation,  // rb_ja "加集": all of B appended
};

namespace line_set_texts {
inline constexpr const char* file_filter = "组号结果文件(*.txt)|*.txt";
inline constexpr const char* open_title = " 打开";
inline constexpr const char* read_error = "运算过程中出现错误！";
inline constexpr const char* count_head = "注数：";
}  // namespace line_set_texts

// R combined with B by the mode; R's order is kept and appended lines come in B's order.
void combine_lines(std::vector<std::string>& r, const std::vector<std::string>& b, line_set_mode mode);

// The dialog's state, kept while the program runs.
struct line_set_state {
    std::vector<std::string> files;  // ListBox1
    line_set_mode mode = line_set_mode::intersection;
    std::vector<std::string> result;                       // Memo1
    std::string count_label = line_set_texts::count_head;  // l_result_count

    // 添加 / 修改 / 删除 / 清空 / 上移 / 下移; `selected` is the list's selected entry (-1: none)
    // and follows a moved entry.
    void add(const std::string& file) { files.push_back(file); }
    void modify(int selected, const std::string& file);
    void remove(int selected);
    void clear() { files.clear(); }
    void move_up(int& selected);
    void move_down(int& selected);

    // 开始运算: the listed files combined in order. A missing file is named in a message and ends
    // the operation with the result as it was; a file that cannot be read is told and passed over.
    void start();
};
line_set_state& jqys_state();

// 结果转至投注: the bet list becomes one bet per result line (lotto style: number j the two
// characters at 3(j - 1) + 1; digit style: character j). The first line that does not convert is
// named by its number ("第" + t + "行号码组有误，请正确填入"), more lines than the bet list holds are
// told, and either way the bet list stays as it was.
bool transfer_line_result(zh_model& window, const std::vector<std::string>& lines);

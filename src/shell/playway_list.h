#pragma once
// The play-way dialog "玩法设置" without its widgets: the user's list of play ways, each a name and
// the data positions that form the working numbers ("原始玩法      123456"), kept in
// "save/cpplaywayset.cps" and written back every time the dialog closes, whichever button closed it.
#include <string>
#include <vector>

inline constexpr const char* playway_caption = "玩法设置(双击列表可进行快速选择)";
inline constexpr const char* playway_join = "      ";  // six blanks between name and positions
inline constexpr const char* playway_empty_site_text = "数据位置文本框内不能为空!";
inline constexpr const char* playway_bad_site_text =
    "数据位置格式不正确：只能由数字组成，可用一个“+”分开主号和特别号，每部分最多7位!";
inline constexpr const char* playway_modify_unselected = "请先在左边列表中选中要修改的条目！";
inline constexpr const char* playway_delete_unselected = "请先在左边列表中选中要删除的条目！";
inline constexpr const char* playway_up_unselected = "请先在左边列表中选中要上移的条目！";
inline constexpr const char* playway_down_unselected = "请先在左边列表中选中要下移的条目！";

// app_dir + "save/cpplaywayset.cps".
std::string playway_list_file();
// The list between showings of the dialog (the dialog is made once and keeps its list).
std::vector<std::string>& playway_entries();
// The entry a new list starts with: the original play way of the current type, as the type's
// settings start with it ("原始玩法      123456+7" for 6 main and 1 extra number).
std::string playway_default_entry();
// Reads the file into the list, creating it with the one default entry when it is missing (the
// program does this at start-up, once the current type is known). io_error when it cannot be read
// or created.
void load_playway_list();
// Writes the list, one entry per line (GBK, CR LF). io_error when it cannot be written.
void save_playway_list();

// An entry split at its first blank: the name before it and the positions after it, both trimmed.
// An entry without a blank is all positions.
struct playway_parts {
    std::string name;
    std::string site;
};
playway_parts split_playway_entry(const std::string& entry);

struct playway_request {
    std::string current_site;  // the current type's positions: its entry is selected
};
struct playway_result {
    std::string name;  // the name edit as the user left it
    std::string site;  // the positions, trimmed and checked
};

class playway_dialog_model {
public:
    explicit playway_dialog_model(std::vector<std::string>& entries) : entries_(entries) {}

    // Selects the first entry whose positions equal the request's and fills the edits from it;
    // with none, the edits keep their texts and the positions edit gets the request's positions.
    void start(const playway_request& request);

    const std::vector<std::string>& entries() const { return entries_; }
    int selected() const { return selected_; }
    // A click on entry i: it becomes the selection and fills both edits.
    void select(int index);

    std::string name;  // e_name
    std::string site;  // e_site

    // The list buttons; false (after its message) when nothing is selected.
    void add();
    bool modify();
    bool remove();
    bool move_up();
    bool move_down();
    // "确定": false with a message (the dialog stays) when the positions are empty or malformed.
    bool accept() const;
    playway_result result() const;

private:
    std::string entry_text() const;

    std::vector<std::string>& entries_;
    int selected_ = -1;
};

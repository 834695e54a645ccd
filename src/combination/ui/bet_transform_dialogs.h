#pragma once
// The dialogs of the bet-list transforms, each made once and keeping its text (and 交集运算 its
// file list and result) from one use to the next:
//   const auto lines = Tf_zq_lczh::run({.k = 6});   // 滤除组号: the memo's lines on OK
//   const auto lines = Tf_lcfslh::run({});          // 滤除复式邻号: the compounds on OK
//   const auto lines = Tf_jqys::run({});            // 交集运算: the result on "结果转至投注"
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QButtonGroup;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

struct removal_request {
    int k = 6;  // numbers of a bet, for the hint's example
};
struct compound_request {};
struct line_set_request {};
struct memo_lines_result {
    std::vector<std::string> lines;
};

class Tf_zq_lczh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zq_lczh(QWidget* owner = nullptr);
    static std::optional<memo_lines_result> run(const removal_request& request);
    // get_digit_lines: the digits of every memo line, lines without digits left out (another
    // window reads the bets typed here).
    static std::vector<std::string> get_digit_lines();

private:
    friend struct modal_call;
    void start(const removal_request& request) { k_ = request.k; }
    memo_lines_result read() const;
    void load();
    void save();

    int k_ = 6;
    QPlainTextEdit* m_delete;
};

class Tf_lcfslh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_lcfslh(QWidget* owner = nullptr);
    static std::optional<memo_lines_result> run(const compound_request& request);

private:
    friend struct modal_call;
    void start(const compound_request&) {}
    memo_lines_result read() const;

    QPlainTextEdit* Memo1;
};

class Tf_jqys final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_jqys(QWidget* owner = nullptr);
    static std::optional<memo_lines_result> run(const line_set_request& request);

private:
    friend struct modal_call;
    void start(const line_set_request&);
    memo_lines_result read() const;
    // The widgets from the kept state (jqys_state()); `selected` is the list's entry to select.
    void show_files(int selected);
    void show_result();
    int selected() const;

    QListWidget* ListBox1;
    QButtonGroup* modes;
    QPlainTextEdit* Memo1;
    QLabel* l_result_count;
};

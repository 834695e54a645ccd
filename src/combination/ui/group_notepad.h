#pragma once
// The notepad editor of the number groups "出号设置(记事版)" (Tf_chset_jsb), shown without
// blocking and on top, and the one-line text dialog (Tf_text) it and the trend window use:
//   Tf_chset_jsb::open({.lines = notepad_lines_of_groups(), .written_back = [&] { rebuild(); }});
//   const auto typed = Tf_text::run({.caption = "统一设置出号个数", .label = "出号个数"});
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

struct text_request {
    std::string caption{};
    std::string label = "文本内容";
    std::string text{};
    std::string ok_caption = "确定";  // b_ok's caption for this showing
};
struct text_result {
    std::string text;
};

class Tf_text final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_text(QWidget* owner = nullptr);
    static std::optional<text_result> run(const text_request& request);

private:
    friend struct modal_call;
    void start(const text_request& request);
    text_result read() const;

    QLabel* l_text;
    QLineEdit* e_text;
};

struct chset_notepad_request {
    std::vector<std::string> lines{};      // the memo's new content
    std::function<void()> written_back{};  // after "写回" replaced the number groups
};

class Tf_chset_jsb final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_chset_jsb(QWidget* owner = nullptr);
    // Fills the memo and shows the editor without waiting.
    static void open(const chset_notepad_request& request);

private:
    std::vector<std::string> lines() const;
    void set_lines(const std::vector<std::string>& lines);
    // Runs an operation on the memo's lines and shows what it left.
    void edit(const std::function<void(std::vector<std::string>&)>& op);
    void write_back();
    void save();
    void load();

    QPlainTextEdit* m_chset;
    std::function<void()> written_back_;
};

#pragma once
// The combination window's small modal dialogs, each made once and reused:
//   const auto mode = Tf_condchoice::run({});          // 条件对错's list mode
//   const auto seps = Tf_printzh::run({});             // 打印组号's separators
//   const auto per  = Tf_zh_gs::run({.per_line = 10});  // 组号格式
#include <optional>

#include "combination/zh_dialog_requests.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_condchoice final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_condchoice(QWidget* owner = nullptr);
    // Modal; the mode of the ticked button on "确定", nothing when closed otherwise. The ticked
    // button stays for the next use.
    static std::optional<cond_choice_result> run(const cond_choice_request& request);

private:
    friend struct modal_call;
    void start(const cond_choice_request&) {}
    cond_choice_result read() const;

    QRadioButton* rb_1;
    QRadioButton* rb_2;
    QRadioButton* rb_3;
    QPushButton* b_ok;
};

class Tf_printzh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_printzh(QWidget* owner = nullptr);
    static std::optional<print_format_result> run(const print_format_request& request);

private:
    friend struct modal_call;
    void start(const print_format_request&) {}
    print_format_result read() const;

    QComboBox* cb_redandred;
    QComboBox* cb_redandblue;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

class Tf_zh_gs final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zh_gs(QWidget* owner = nullptr);
    static std::optional<bet_format_result> run(const bet_format_request& request);

private:
    friend struct modal_call;
    void start(const bet_format_request& request);
    bet_format_result read() const;

    QLineEdit* Edit1;
    QPushButton* Button1;
    QPushButton* Button2;
};

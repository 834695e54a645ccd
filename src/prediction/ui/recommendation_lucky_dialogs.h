#pragma once
// The small dialogs of 智能推荐: "幸运数字" (a plan's lucky number typed in), "幸运敲敲敲" (a lucky
// number from the keys pressed at random) and "历史验证范围（预测期）" (a range of issues).
//   const auto lucky = Tf_luckyparam::run(plan.lucky_number);   // nothing on 取消
//   const auto knocked = Tf_qqq::run();                          // nothing on Esc
#include <cstdint>
#include <optional>
#include <utility>

#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class Tf_luckyparam final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_luckyparam(QWidget* owner = nullptr);
    static std::optional<int32_t> run(int32_t lucky_number);

private:
    // What the controls do, connected to them when the window is built.
    void e_luckyChange();
    void Button2Click();  // 提示

    friend struct modal_call;
    void start(int32_t lucky_number);
    int32_t read() const;

    QSpinBox* e_lucky;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
};

class Tf_qqq final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_qqq(QWidget* owner = nullptr);
    static std::optional<int32_t> run();

    int32_t knock_value = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct modal_call;
    void start(int) { knock_value = 0; }
    int32_t read() const { return knock_value; }
};

// "历史验证" of the recommendation window asks it for the issues to check.
class Tf_history_check_fw final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_history_check_fw(QWidget* owner = nullptr);
    // The chosen issues (from, to), nothing on 取消.
    static std::optional<std::pair<int32_t, int32_t>> run();

    void count_change();

private:
    friend struct modal_call;
    void start(int);
    std::pair<int32_t, int32_t> read() const;

    QComboBox* cb_from;
    QComboBox* cb_to;
    QLabel* l_zs;
};

// The issues of work_set, oldest first, into a selector.
void fill_issue_selector(QComboBox* box);
// "（共" + (to index − from index + 1) + "期）".
QString issue_range_count_text(const QComboBox* from, const QComboBox* to);

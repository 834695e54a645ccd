#pragma once
// The two small dialogs of the limit-condition search window: the indicator-set chooser
// "追加系统指标" (f_loadsyszb) and the balance limit of "优化整理" (f_yhzl); and the range of
// "历史验证" (f_history_param).
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;

class Tf_loadsyszb final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_loadsyszb(QWidget* owner = nullptr);
    // Modal over the rows given; the ticked rows (0-based) on OK.
    static std::optional<std::vector<int>> run(const std::vector<std::string>& rows);

private:
    friend struct modal_call;
    void start(const std::vector<std::string>& rows);
    std::vector<int> read() const;

    QListWidget* CheckListBox1;
};

class Tf_yhzl final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_yhzl(QWidget* owner = nullptr);
    // Modal; the limit d on OK. The edit keeps its value between shows.
    static std::optional<int> run();
    // The limit the edit holds now (the last one confirmed, unless changed since).
    int limit() const;

private:
    friend struct modal_call;
    void start(int) {}
    int read() const { return limit(); }

    QSpinBox* e_uplimit;
};

// The draws a history check verifies (indexes into the issues the dialog lists, oldest first) and
// whether the hits are tidied first.
struct history_check_choice {
    int first_index = -1, last_index = -1;
    bool tidy = false;
};

class Tf_history_param final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_history_param(QWidget* owner = nullptr);
    // Modal; the choice on OK.
    static std::optional<history_check_choice> run();

private:
    // At each opening: every issue of work_set but the newest; the last of them chosen as the end
    // and the fifth from the end (the first when there are fewer) as the start.
    void FormShow();
    // "共验证" + (end index - start index + 1) + "期".
    void range_changed();

    friend struct modal_call;
    void start(int) { FormShow(); }
    history_check_choice read() const;

    QComboBox* cb_startfrom;
    QComboBox* cb_to;
    QLabel* l_count;
    QCheckBox* cb_yhzl;
};

#pragma once
// The formula library browser "计划公式收集库": the library's entries of one plan item, their
// statistics, deleting them and taking one formula back to the page.
//   const auto formula = Tf_zhgl_ssjh_gs_library::run({.item_names = names, .current = 0});
#include <optional>
#include <string>
#include <vector>

#include "prediction/search_plan_requests.h"
#include "shell/ui/shared_dialog.h"

template <class Row>
class value_table_model;

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

class Tf_zhgl_ssjh_gs_library final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zhgl_ssjh_gs_library(QWidget* owner = nullptr);

    // Modal; the text of the formula edit on "载入公式", nothing on "退出".
    static std::optional<std::string> run(const plan_library_request& request);

private:
    // What the controls do, connected to them when the window is built.
    void combo_jhmmChange();
    void sg_libraryClick();
    void Button3Click();  // 清空当前类型所有公式
    void Button4Click();  // 删除选中公式

    friend struct modal_call;
    void start(const plan_library_request& request);
    std::string read() const;

    // The current row of the list; -1 when none.
    int current_row() const;

    value_table_model<std::vector<std::string>>* library_model_;
    QTableView* sg_library;
    QComboBox* combo_jhmm;
    QLineEdit* e_gs;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};

#pragma once
// The formula library browser "计划公式收集库": the library's entries of one plan item, their
// statistics, deleting them and taking one formula back to the page.
//   const auto formula = Tf_zhgl_ssjh_gs_library::run({.item_names = names, .current = 0});
#include <optional>
#include <string>

#include "prediction/search_plan_requests.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class Tf_zhgl_ssjh_gs_library final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zhgl_ssjh_gs_library(QWidget* owner = nullptr);

    // Modal; the text of the formula edit on "载入公式", nothing on "退出".
    static std::optional<std::string> run(const plan_library_request& request);

    void combo_jhmmChange();
    void sg_libraryClick();
    void Button3Click();  // 清空当前类型所有公式
    void Button4Click();  // 删除选中公式

private:
    friend struct modal_call;
    void start(const plan_library_request& request);
    std::string read() const;

    QTableWidget* sg_library;
    QComboBox* combo_jhmm;
    QLineEdit* e_gs;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};

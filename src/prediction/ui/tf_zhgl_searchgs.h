#pragma once
// "智能搜索公式" (f_zhgl_searchgs): random plan formulas for the selected item of the search-plan
// page, judged over its draws, filtered, listed with their statistics and their prediction; the
// list sorts by a header click, counts the digits of the predictions and goes into the formula
// library. "应用" or a double-click on a row hands the formula back.
//   const auto formula = Tf_zhgl_searchgs::run({.controls = page.controls()});
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "prediction/plan_formula_search.h"
#include "prediction/search_plan_requests.h"
#include "shell/ui/shared_dialog.h"

template <class Row>
class value_table_model;

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// The column of the last header sort, negated after a second sort of it; shared by every use.
int32_t& searchgs_sort_column();

class Tf_zhgl_searchgs final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zhgl_searchgs(QWidget* owner = nullptr);
    static std::optional<std::string> run(const plan_formula_search_request& request);

    // The settings of the request with the dialog's filters; nothing (after the message) when an
    // edit holds no integer.
    std::optional<plan_search_settings> settings() const;
    // The listed formulas, in the list's order.
    const std::vector<plan_result_row>& rows() const;
    // The seed of the next search (random unless a test sets it).
    std::optional<uint64_t> fixed_seed;
    std::string chosen_formula;

private:
    // What the controls do, connected to them when the window is built.
    void b_okClick();  // 开始生成
    void b_tjClick();  // 统计结果
    void b_saveallClick();
    void header_clicked(int column);
    void sg_resultDblClick(int row);

    friend struct modal_call;
    void start(const plan_formula_search_request& request);
    std::string read() const { return chosen_formula; }

    plan_formula_search_request request_;

    QLineEdit* e_zql_from;
    QLineEdit* e_zql_to;
    QCheckBox* cb_maxwrong;
    QLineEdit* e_maxwrong;
    QCheckBox* cb_curwrong;
    QLineEdit* e_curwrong_from;
    QLineEdit* e_curwrong_to;
    QCheckBox* cb_curright;
    QLineEdit* e_curright_from;
    QLineEdit* e_curright_to;
    QCheckBox* cb_left;
    QLineEdit* e_left_from;
    QLineEdit* e_left_to;
    QLineEdit* e_gs_count;
    QPlainTextEdit* m_state;
    value_table_model<plan_result_row>* result_model_;
    QTableView* sg_result;
    QPushButton* b_ok;
    QPushButton* b_stop;
    QPushButton* b_apply;
    QPushButton* b_cancel;
    QPushButton* b_tj;
    QPushButton* b_saveall;
};

#pragma once
// "公式搜索" (f_searchgs): tries random formulas over an indicator, one per tick, until one lies in
// the target accuracy band of the given plans tab; "应用" hands it over.
//   if (auto f = Tf_searchgs::run({.kind = plan_kind::hmsh})) use(*f);
#include <optional>
#include <random>
#include <string>

#include "killplans/formula_search.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTimer;

struct formula_search_request {
    plan_kind kind = plan_kind::hmsh;  // the active tab; a tab without a rule judges no row
    std::string selfsh_code{};         // 自定义杀: the loaded file's indicator
};

class Tf_searchgs final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_searchgs(QWidget* owner = nullptr);
    // The formula found (e_ssgs) with "[q]" in front, as it was judged, on "应用" (empty when none
    // was found); nothing on "取消".
    static std::optional<std::string> run(const formula_search_request& request);
    void reject() override;
    bool searching() const { return searching_; }
    // One search step (the timer's tick).
    void search_step();

private:
    friend struct modal_call;
    void start(const formula_search_request& request);
    std::string read() const;
    void b_beginssClick();
    void stop_search();
    void enable_controls(bool on);

    QComboBox* cb_gszb;
    QLineEdit* e_hsqs;
    QLineEdit* e_qzfrom;
    QLineEdit* e_qzto;
    QLineEdit* e_mbzql;
    QLineEdit* e_mbzqlto;
    QComboBox* cb_ssfw_from;
    QComboBox* cb_ssfw_to;
    QCheckBox* cb_contwrong;
    QComboBox* combo_contwrong;
    QCheckBox* cb_quick;
    QLineEdit* e_ssgs;
    QLineEdit* e_xdzql;
    QLineEdit* e_contwrong;
    QPushButton* b_beginss;
    QPushButton* b_apply;
    QPushButton* b_cancel;
    QTimer* Timer1;

    formula_search_request request_;
    formula_search_params params_;
    bool searching_ = false;
};

Tf_searchgs* f_searchgs();

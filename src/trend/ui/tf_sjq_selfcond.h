#pragma once
// The dialog "当前数据集的出号设置" (Tf_sjq_selfcond): the values to match among N per-draw
// formulas and the accepted hit counts, turned into a combine_hmzh condition; "过滤助手" shows the
// count over the history in the indicator analysis window.
//   if (auto r = Tf_sjq_selfcond::run({.values = {"1", "2"}, .counts = {"0", "1"}, .members = {...}}))
//       use(r->formula, r->caption, r->counts, r->tolerance);
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"
#include "trend/sjq_selfcond.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

struct sjq_selfcond_request {
    std::vector<std::string> values{};  // clb_hm
    std::vector<std::string> counts{};  // clb_gs
    std::vector<std::string> members{};
    std::string caption{};
};
struct sjq_selfcond_result {
    std::string formula;
    std::string caption;
    std::vector<int32_t> counts;  // indexes of the ticked hit counts
    bool tolerance = false;
};

class Tf_sjq_selfcond final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_sjq_selfcond(QWidget* owner = nullptr);
    static std::optional<sjq_selfcond_result> run(const sjq_selfcond_request& request);

private:
    // What the controls do, connected to them when the window is built.
    void b_okClick();
    void b_filterzsClick();
    void combo_ws_selChange(int index);

    friend struct modal_call;
    void start(const sjq_selfcond_request& request);
    sjq_selfcond_result read() const { return result_; }
    sjq_choice choice() const;

    std::vector<std::string> members_;
    sjq_selfcond_result result_;
    QLineEdit* e_caption = nullptr;
    QListWidget* clb_hm = nullptr;
    QListWidget* clb_gs = nullptr;
    QComboBox* combo_ws_sel = nullptr;
    QCheckBox* cb_onlyone = nullptr;
    QCheckBox* cb_selfcondrc = nullptr;
};

#pragma once
// The plan optimiser "优化": random searches for the method formulas (优化魔力算法) or the plan
// formulas (优化公式算法) of a magic-kill set toward target accuracies over a stretch of draws.
//   if (auto found = Tf_predict_scfa::run({scheme, 1})) scheme = found->scheme;
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "prediction/magic_kill_optimiser.h"
#include "prediction/predict_xml.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct magic_optimiser_request {
    tmlszh_fa scheme;
    uint8_t mode = 0;  // 0 the prediction methods, 1 the plan formulas
};

struct magic_optimiser_result {
    tmlszh_fa scheme;                            // mode 1: the found formulas in its ticked formula plans
    std::array<std::string, 4> method_formulas;  // mode 0: the four formulas found
};

class Tf_predict_scfa final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_predict_scfa(QWidget* owner = nullptr);

    // Modal; what the last search found on OK, nothing on cancel or without a search.
    static std::optional<magic_optimiser_result> run(const magic_optimiser_request& request);

    void start(const magic_optimiser_request& request);
    std::optional<magic_optimiser_result> read() const { return found_; }
    // The request of a search as the controls stand.
    magic_optimise_request search_request() const;

private:
    // What the controls do, connected to them when the window is built.
    void b_yhClick();

    std::vector<int32_t> working_plans() const;  // indexes of the set's plans the search works on

    magic_optimiser_request request_;
    std::vector<std::string> pool_;
    std::optional<magic_optimiser_result> found_;
    job_control* running_ = nullptr;

    QRadioButton* rb_randsc;
    QRadioButton* rb_sssc;
    QLineEdit* e_mbzqlfrom;
    QLineEdit* e_mbzqlto;
    QComboBox* cb_ssfw_from;
    QComboBox* cb_ssfw_to;
    QCheckBox* cb_fags_lastlc;
    QComboBox* combo_fags_lastlc;
    QCheckBox* cb_fa_contwrong;
    QComboBox* combo_fa_contwrong;
    QCheckBox* cb_wronggs_per_qs;
    QComboBox* combo_wronggs_per_qs;
    QCheckBox* cb_contwrong;
    QComboBox* combo_contwrong;
    QCheckBox* cb_simple;
    QPushButton* b_yh;
    QPushButton* b_stopyh;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};

#pragma once
// The forecast dialog "添加预测区数据" (Tf_addpredict): the numbers of the forecast row in a masked
// edit, with a stash of entries kept for the run ("暂存", "清除").
//   if (auto numbers = Tf_addpredict::run({.mask = forecast_input_mask(6, 1)})) set_forecast_numbers(*numbers);
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;

struct addpredict_request {
    std::string mask{};  // input mask of e_zh
};

class Tf_addpredict final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_addpredict(QWidget* owner = nullptr);
    // On OK the numbers in the order typed (at most 9).
    static std::optional<std::vector<int32_t>> run(const addpredict_request& request);

private:
    // What the controls do, connected to them when the window is built.
    void b_okClick();

    friend struct modal_call;
    void start(const addpredict_request& request);
    std::vector<int32_t> read() const { return numbers_; }

    QLineEdit* e_zh = nullptr;
    QListWidget* l_addpredict = nullptr;
    std::vector<int32_t> numbers_;
};

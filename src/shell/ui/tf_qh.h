#pragma once
// The issue chooser "选择期号": every issue of the working set, the newest preselected.
//   const auto chosen = Tf_qh::run({});
//   if (chosen) go_to_issue(chosen->issue());
#include <optional>

#include "shell/issue_chooser.h"
#include "shell/ui/shared_dialog.h"

class QComboBox;
class QPushButton;

class Tf_qh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_qh(QWidget* owner = nullptr);

    // Modal; the chosen (or typed) issue text on "确定", nothing when the window is closed.
    static std::optional<issue_pick_result> run(const issue_pick_request& request);

private:
    friend struct modal_call;
    void start(const issue_pick_request& request);
    issue_pick_result read() const { return model_.result(); }

    QComboBox* cb_qh;
    QPushButton* b_ok;
    issue_chooser_model model_;
};

// The one chooser; its widgets are private (tests find them by object name).
Tf_qh* f_qh();

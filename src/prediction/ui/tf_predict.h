#pragma once
// The page "预测集锦" (f_predict): the tabs 魔力定杀组合 (ts_mlszh), 魔力胆组 (ts_mldz) and 魔力断组
// (ts_dz), the first active at creation; 魔力断组 shows only for digit games with three numbers. A tab
// runs its analysis as it shows.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "shell/page_broadcaster.h"

class QProgressBar;
class QTabWidget;
class magic_kill_tab;
class magic_groups_tab;

class Tf_predict final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_predict(QWidget* owner = nullptr);

    void handle_message(int message) override;

    // The dialog of the 断组 single condition; tests answer it through this hook.
    std::function<bool(class Tf_fwfs&)> show_fwfs;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Which tabs show for the current lottery type.
    void FormShow();
    // The transfers of the forecast row to the combination window, on the tabs' requests: condition
    // groups ("形成条件组") and single conditions ("当前方案形成条件", on the column of the last right
    // click).
    void b_dz_tjzClick();
    void b_mldz_tjzClick();
    void b_mlszh_tjzClick();
    void n_dz_tjClick(int32_t col);
    void n_mldz_tjClick(int32_t col);
    void n_mlszh_tjClick(int32_t col);

    void tab_shown(int index);

    QTabWidget* pc_predict;
    magic_kill_tab* ts_mlszh;
    magic_groups_tab* ts_mldz;
    magic_groups_tab* ts_dz;
    // At the bottom of the page; every tab's analysis drives it.
    QProgressBar* pb_predict;
};

#pragma once
// The draw maintenance window "更新数据库": the grid of the stored draws of the current type,
// adding a typed draw, changing, deleting and clearing draws, importing and exporting text files,
// and the history-limit options. Every change goes through the draw-change service
// (shell/draw_changes.h), which writes the history at once; closing it rebuilds the working draw set.
#include <functional>

#include "platform/typed_events.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class draw_grid_model;

struct draw_maintenance_request {
    // Run when the window closes; empty: the draw-change service's rebuild of the working set.
    std::function<void()> rebuild_work_set;
};

struct draw_maintenance_result {
    bool history_changed = false;  // the stored history changed while the window was open
};

class Tf_gxsjq final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_gxsjq(QWidget* owner = nullptr);

    // Modal, until "返回" or the window is closed; every close rebuilds the working set.
    static draw_maintenance_result run(const draw_maintenance_request& request);
    // The same window shown without waiting; history_changed() tells what it did.
    void open(const draw_maintenance_request& request);
    bool history_changed() const { return history_changed_; }

    // Refills the grid from base_set: "在线更新" (which then says where new draws come from) and the
    // quick update after a new draw.
    void filldrawgrid();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void set_up_grid();
    void make_add_box();
    void make_update_box();
    QHBoxLayout* make_buttons_row();
    void connect_controls();
    void FormShow();
    void Button2Click();
    void b_modifyClick();
    void b_deleteClick();
    void Button4Click();
    void b_adddrClick(bool replace);
    void b_dcClick();
    void b_picaddClick();
    void GroupBox2DblClick();
    void cb_gxsjq_limitClick();
    void cb_gxsjq_overjqClick();
    // Grid row of the current cell, 1-based; 0 when none is selected.
    int selected_grid_row() const;

    QTableView* sg_sjk;
    draw_grid_model* grid_model;
    QGroupBox* GroupBox2;  // "数据添加"
    QLabel* l_qs;
    QLabel* l_zh;
    QLabel* l_spec;
    QLineEdit* e_qs;
    QLineEdit* e_zh;
    QLineEdit* e_spec;
    QDateTimeEdit* dt_date;  // hidden; the date written with a typed draw
    QPushButton* Button2;    // "添加"
    QPushButton* b_picadd;   // "图形化添加", hidden until "数据添加" is double-clicked
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* Button4;    // "清空"
    QPushButton* b_adddr;    // "追加导入"
    QPushButton* b_adddr2;   // "覆盖导入"
    QPushButton* b_dc;       // "导出"
    QPushButton* b_server1;  // "在线更新"
    QPushButton* b_return;
    QGroupBox* gb_update;  // "更新设置" (hidden)
    QCheckBox* cb_gxsjq_limit;
    QSpinBox* e_over_qs;
    QSpinBox* e_retain_qs;
    QCheckBox* cb_gxsjq_overjq;

    // Keeps the window within the screen's free area: smaller when it would not fit, and moved
    // into it when it stands outside.
    void fit_to_screen();

    draw_maintenance_request request_;
    bool history_changed_ = false;
    event_subscription draws_heard_;
};

Tf_gxsjq* f_gxsjq();

// "数据更新" of the main menu: shows the window modally (the working set is rebuilt when it
// closes). True when the stored history changed, so the caller can send msg_draws_changed.
bool open_draw_maintenance();
// Registers "数据更新" (n_gxsjq) and the quick update's refill of the grid (refill_draw_grid).
void install_draw_maintenance();
// The page commands close the window when it is showing.
void close_draw_maintenance_if_visible();

/*
 * Couples a zone-count combo to a number grid and exports text supplied by a derived window. A
 * derived class builds its own controls and hands them to lay_out; on each show it calls
 * prepare_show and then fills. fill_grid carries the zone count and the extra-number flag into the
 * shared grid_ model, after which the view takes the rows from it again.
 */
#include "charts/ui/number_grid_window.h"

#include <QComboBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "charts/ui/number_grid_view.h"
#include "charts/ui/panel_placement.h"
#include "indicators/ui/tab_controls.h"
#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

// Both ends are included, so 0 and 9 give ten items; a last below first gives an empty list.
std::vector<std::string> number_items(int first, int last) {
    std::vector<std::string> items;
    for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
    return items;
}

number_grid_window::number_grid_window(const char* object_name, const char* title, QWidget* owner)
    : shared_dialog(owner) {
    setObjectName(object_name);
    setWindowTitle(q(title));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    cb_fq = item_combo(this, "cb_fq", number_items(grid_min_zones, grid_max_zones), std::to_string(grid_default_zones));
    b_dc = button("导出", "b_dc", this);
    b_ok = button("关闭", "b_ok", this);
    sg_bhdb = named(new number_grid_view(grid_, this), "sg_bhdb");
    // Connected after the combo holds its default, so building it does not call fill_grid, which
    // needs the derived shows_extra and the grid view.
    connect(cb_fq, &QComboBox::currentIndexChanged, this, [this] { fill_grid(); });
    connect(sg_bhdb, &number_grid_view::forecast_changed, this, [this] { fill_grid(); });
    connect(b_dc, &QPushButton::clicked, this, [this] { b_dcClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { ok(); });
}

void number_grid_window::lay_out(QHBoxLayout* own_controls) {
    own_controls->addSpacing(12);
    own_controls->addWidget(caption_label("分区", this));
    own_controls->addWidget(cb_fq);
    own_controls->addStretch(1);
    own_controls->addWidget(b_dc);
    own_controls->addWidget(b_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(own_controls);
    layout->addWidget(sg_bhdb, 1);
}

// Text that is no number falls back to grid_default_zones. The model is filled before refill,
// because the view reads its rows and columns from that model.
void number_grid_window::fill_grid() {
    bool ok = false;
    const int zones = cb_fq->currentText().toInt(&ok);
    grid_.set_zone_count(ok ? zones : grid_default_zones);
    grid_.fill(shows_extra());
    sg_bhdb->refill();
}

void number_grid_window::prepare_show() {
    place_over_page_panel(*this);
    grid_.clear_selection();
}

void number_grid_window::b_dcClick() {
    // A cancelled dialog or an empty name ends here, before export_text, which may ask the user a
    // question of its own.
    const std::optional<std::string> chosen =
        messages().choose_save_file(grid_export_title, grid_export_filter, app_dir());
    if (!chosen || chosen->empty()) return;
    const std::string text = export_text();
    guarded([&] { write_file_atomic(with_extension(*chosen, ".txt"), text); });
}

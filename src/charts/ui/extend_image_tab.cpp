/*
 * Builds the controls of a chart tab and turns their state into the layout of its picture. Nothing
 * about the choice is stored: the radios and the zone combo are read afresh whenever the kind or
 * zone count is needed. Choosing another kind restarts the picture, while the zone count and the
 * button only refresh it.
 */
#include "charts/ui/extend_image_tab.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "store/ui/qt_canvas.h"

extend_image_tab::extend_image_tab(QWidget* parent, moredb_tab_context& context)
    : image_chart_tab(parent, context, context.state.grid_extend, {"i_extend", "sb_extend_v", "sb_extend_h"}) {
    setObjectName("extend_tab");
    rb_extend_gsd = named(new QRadioButton(q("个数图"), this), "rb_extend_gsd");
    rb_extend_fq = named(new QRadioButton(q("分区出号个数"), this), "rb_extend_fq");
    cb_extend_fq = number_range_combo(this, "cb_extend_fq", 2, 11);
    cb_extend_fq->setCurrentText("3");
    rb_extend_hz = named(new QRadioButton(q("和值分布"), this), "rb_extend_hz");
    b_extend_refresh = named(new QPushButton(q("刷新"), this), "b_extend_refresh");
    // Checked before the signals are connected, so building the tab does not call restart().
    rb_extend_gsd->setChecked(true);
    QHBoxLayout* row = controls();
    row->addWidget(rb_extend_gsd);
    row->addWidget(rb_extend_fq);
    row->addWidget(cb_extend_fq);
    row->addWidget(new QLabel(q("区"), this));
    row->addWidget(rb_extend_hz);
    row->addWidget(note());
    row->addStretch(1);
    row->addWidget(b_extend_refresh);
    // A change of choice toggles two radios, one off and one on; testing on makes restart() run
    // once.
    for (QRadioButton* r : {rb_extend_gsd, rb_extend_fq, rb_extend_hz})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) restart();
        });
    // The zone count redraws only the zone picture.
    connect(cb_extend_fq, &QComboBox::currentIndexChanged, this, [this] {
        if (rb_extend_fq->isChecked()) refresh();
    });
    connect(b_extend_refresh, &QPushButton::clicked, this, [this] { refresh(); });
}

extend_kind extend_image_tab::kind() const {
    if (rb_extend_fq->isChecked()) return extend_kind::zones;
    if (rb_extend_hz->isChecked()) return extend_kind::sums;
    return extend_kind::counts;
}

// The list starts at 2, so the preset "3" is index 1 and gives 1 + 2 = 3.
int32_t extend_image_tab::zones() const { return cb_extend_fq->currentIndex() + 2; }

image_grid_place extend_image_tab::lay(QSize size) {
    // Zero means not measured yet; the width is taken at the first layout and kept.
    if (draw_width_ == 0) {
        // The draw column is as wide as a draw of seven numbers in the picture's font.
        QImage scratch(1, 1, QImage::Format_RGB32);
        // Measuring text needs a painter, and a painter needs a device, hence the one-pixel image.
        // It is declared first so that it outlives the painter.
        QPainter p(&scratch);
        qt_canvas measure(p);
        measure.font.size = 10;
        draw_width_ = measure.text_extent(extend_draw_width_text).width;
    }
    return lay_extend_image(grid(), kind(), zones(), draw_width_, {10, 10, size.width() - 10, size.height() - 10});
}

void register_extend_image_tab() {
    moredb_tab_contents().set(moredb_sheet::extend, [](QWidget* parent, moredb_tab_context& context) -> moredb_tab* {
        return new extend_image_tab(parent, context);
    });
}

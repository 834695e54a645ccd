/*
 * Offers one radio per attribute and lays out the picture for the checked one. The position of a
 * radio in the array is its feature_kind value, so no separate table links the two. Checking a
 * radio restarts the picture; the button only refreshes it.
 */
#include "charts/ui/feature_image_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/qt_text.h"

feature_image_tab::feature_image_tab(QWidget* parent, moredb_tab_context& context)
    : image_chart_tab(parent, context, context.state.grid_whfb, {"i_whfb", "sb_whfb_v", "sb_whfb_h"}) {
    setObjectName("whfb_tab");
    // Names, captions and feature_kind must keep the same order: entry 3 is "rb_txfb_c3ys",
    // captioned 除三余数, and kind() returns it as value 3.
    static constexpr const char* names[] = {"rb_txfb_wh",   "rb_txfb_jo",   "rb_txfb_zh",   "rb_txfb_c3ys",
                                            "rb_txfb_c4ys", "rb_txfb_c5ys", "rb_txfb_c6ys", "rb_txfb_c7ys",
                                            "rb_txfb_c8ys", "rb_txfb_c9ys"};
    static constexpr const char* captions[] = {"尾号图",   "奇偶",     "质合",     "除三余数", "除四余数",
                                               "除五余数", "除六余数", "除七余数", "除八余数", "除九余数"};
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kinds_[i] = named(new QRadioButton(q(captions[i]), this), names[i]);
        controls()->addWidget(kinds_[i]);
        // Checking a radio by code runs its handler too.
        connect(kinds_[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) restart();
        });
    }
    // Comes after the connections, so restart() runs already here, with every radio made but the
    // refresh button not yet created.
    kinds_[0]->setChecked(true);
    controls()->addWidget(note());
    controls()->addStretch(1);
    b_txfb_refresh = named(new QPushButton(q("刷新"), this), "b_txfb_refresh");
    controls()->addWidget(b_txfb_refresh);
    connect(b_txfb_refresh, &QPushButton::clicked, this, [this] { refresh(); });
}

feature_kind feature_image_tab::kind() const {
    // An entry is null until the constructor has made its radio; with none checked the tails are
    // the answer.
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (kinds_[i] != nullptr && kinds_[i]->isChecked()) return static_cast<feature_kind>(i);
    return feature_kind::tails;
}

image_grid_place feature_image_tab::lay(QSize size) {
    return lay_feature_image(grid(), kind(), {10, 10, size.width() - 10, size.height() - 10});
}

void register_feature_image_tab() {
    moredb_tab_contents().set(moredb_sheet::whfb, [](QWidget* parent, moredb_tab_context& context) -> moredb_tab* {
        return new feature_image_tab(parent, context);
    });
}

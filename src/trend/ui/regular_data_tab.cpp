#include "trend/ui/regular_data_tab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "indicators/ui/lazy_grid_view.h"
#include "indicators/ui/tab_controls.h"

// One data table as the lazy grid reads it.
class data_table_grid final : public grid_source {
public:
    data_table table;

    int32_t rows() const override { return table.captions.empty() ? 0 : static_cast<int32_t>(table.rows.size()) + 1; }
    int32_t columns() const override { return static_cast<int32_t>(table.captions.size()); }
    int32_t fixed_rows() const override { return 1; }
    int32_t fixed_columns() const override { return table.fixed_columns; }
    int32_t column_width(int32_t column, tcanvas& canvas) const override {
        return data_table_column_width(table, column, canvas);
    }
    void paint_cell(tcanvas& canvas, int32_t column, int32_t row, const trect& rect) const override {
        paint_data_table_cell(table, canvas, column, row, rect);
    }
};

regular_data_tab::regular_data_tab(QWidget* parent) : QWidget(parent) {
    pc_sjb = named(new QTabWidget(this), "pc_sjb");
    static constexpr const char* pages[] = {"ts_sjb1", "ts_sjb2", "ts_sjb3"};
    static constexpr const char* captions[] = {"数据表1", "数据表2", "数据表3"};
    static constexpr const char* grids[] = {"sg_cgsjb", "sg_cgsjb2", "sg_cgsjb3"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* page = named(new QWidget(pc_sjb), pages[i]);
        sources_[i] = std::make_unique<data_table_grid>();
        grids_[i] = named(new lazy_grid_view(page), grids[i]);
        grids_[i]->set_source(sources_[i].get());
        auto* l = new QVBoxLayout(page);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grids_[i]);
        pc_sjb->addTab(page, QString::fromUtf8(captions[i]));
    }
    auto* gb_cgsjb = named(new QGroupBox(this), "gb_cgsjb");
    auto* row = new QHBoxLayout(gb_cgsjb);
    row->addWidget(named(new QLabel(QStringLiteral("注：数据表3中的冷温热计算，重复号不累加"), gb_cgsjb), "Label14"));
    Button1 = named(new QPushButton(QStringLiteral("刷新"), gb_cgsjb), "Button1");
    row->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pc_sjb, 1);
    layout->addWidget(gb_cgsjb, 0, Qt::AlignHCenter);
    connect(pc_sjb, &QTabWidget::currentChanged, this, [this](int index) { fill(index); });
    connect(Button1, &QPushButton::clicked, this, [this] { fill(pc_sjb_index()); });
}

regular_data_tab::~regular_data_tab() = default;

int regular_data_tab::pc_sjb_index() const { return std::clamp(pc_sjb->currentIndex(), 0, 2); }

const data_table& regular_data_tab::table(int index) const { return sources_[static_cast<std::size_t>(index)]->table; }

void regular_data_tab::fill(int index) {
    if (index < 0 || index > 2) return;
    const auto i = static_cast<std::size_t>(index);
    guarded([&] {
        data_table fresh = index == 0 ? build_data_table_1() : index == 1 ? build_data_table_2() : build_data_table_3();
        sources_[i]->table = std::move(fresh);
    });
    grids_[i]->relayout();
    grids_[i]->scroll_to_bottom();
    grids_[i]->viewport()->update();
}

/*
 * Lets the user type a matrix into a grid of 100 combo boxes that are created once and then shown
 * or hidden to suit the chosen size. The two size boxes drive lay_out, which empties the hidden
 * cells and resizes the dialog. start loads a request, showEvent clears what lies outside the
 * size, and read collects the size, name and cell texts. Cells are stored column by column in both
 * directions.
 */
#include "trend/ui/tf_jzset.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace {
constexpr int jz_cell_width = 50;
constexpr int jz_cell_height = 25;
constexpr int jz_gap = 10;
}  // namespace

Tf_jzset::Tf_jzset(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_jzset");
    setWindowTitle(q("矩阵设置"));
    panel_ = named(new QWidget(this), "Panel");
    // The empty entry comes first, so index 0 means an empty cell everywhere below and the number
    // v sits at index v + 1.
    QStringList items{q(jzset_empty_cell)};
    for (int v = 0; v <= 99; ++v) items << QString::number(v);
    for (int c = 0; c < 10; ++c)
        for (int r = 0; r < 10; ++r) {
            auto* box = named(new QComboBox(panel_), QString("cell_%1_%2").arg(c).arg(r));
            box->setEditable(true);
            box->addItems(items);
            box->setCurrentIndex(0);
            // Positions are fixed here and never move; column 3 starts at 3 * 60 + 2 = 182.
            box->setGeometry(c * (jz_cell_width + jz_gap) + 2, r * (jz_cell_height + jz_gap) + 2, jz_cell_width,
                             jz_cell_height);
            cells_[static_cast<std::size_t>(c * 10 + r)] = box;
        }
    gb_jzset = named(new QGroupBox(this), "gb_jzset");
    cb_jz_c = named(new QComboBox(gb_jzset), "cb_jz_c");
    cb_jz_r = named(new QComboBox(gb_jzset), "cb_jz_r");
    add_numbers(cb_jz_c, 1, 10);
    add_numbers(cb_jz_r, 1, 10);
    // Index 5 is size 6. Both boxes are set before their signals are connected, so lay_out first
    // runs at the end, when the group has its contents to measure.
    cb_jz_c->setCurrentIndex(5);
    cb_jz_r->setCurrentIndex(5);
    e_qm = named(new QLineEdit(gb_jzset), "e_qm");
    b_reset = button("重置", "b_reset", gb_jzset);
    auto* ok = button("确定", "b_ok", gb_jzset);
    auto* cancel = button("取消", "b_cancel", gb_jzset);
    auto* row = new QHBoxLayout(gb_jzset);
    row->addWidget(new QLabel(q("矩阵比例："), gb_jzset));
    row->addWidget(cb_jz_c);
    row->addWidget(new QLabel(q("列  X"), gb_jzset));
    row->addWidget(cb_jz_r);
    row->addWidget(new QLabel(q("行"), gb_jzset));
    row->addSpacing(12);
    row->addWidget(new QLabel(q("名称："), gb_jzset));
    row->addWidget(e_qm);
    row->addSpacing(12);
    row->addWidget(b_reset);
    row->addWidget(ok);
    row->addWidget(cancel);
    connect(cb_jz_c, &QComboBox::currentIndexChanged, this, [this] { lay_out(); });
    connect(cb_jz_r, &QComboBox::currentIndexChanged, this, [this] { lay_out(); });
    connect(b_reset, &QPushButton::clicked, this, [this] {
        for (QComboBox* box : cells_) box->setCurrentIndex(0);
    });
    // The local button named ok hides the inherited method, hence the explicit this.
    connect(ok, &QPushButton::clicked, this, [this] { this->ok(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    lay_out();
}

std::optional<jzset_result> Tf_jzset::run(const jzset_request& request) { return modal_call::run<Tf_jzset>(request); }

void Tf_jzset::start(const jzset_request& request) {
    // Sizes outside 1 to 10 are clamped: 12 columns gives index 9, 0 gives index 0.
    cb_jz_c->setCurrentIndex(std::clamp(request.columns, 1, 10) - 1);
    cb_jz_r->setCurrentIndex(std::clamp(request.rows, 1, 10) - 1);
    e_qm->setText(q(request.name));
    // Without cells in the request, the visible boxes keep their present text.
    if (request.cells)
        for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i]->setCurrentText(q((*request.cells)[i]));
}

void Tf_jzset::showEvent(QShowEvent* event) {
    const int c = cb_jz_c->currentIndex() + 1;
    const int r = cb_jz_r->currentIndex() + 1;
    // start can write text into cells beyond the chosen size, and setting an unchanged size emits
    // no signal, so they are emptied here before the dialog appears.
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row)
            if (col >= c || row >= r) cell(col, row)->setCurrentIndex(0);
    lay_out();
    shared_dialog::showEvent(event);
}

void Tf_jzset::lay_out() {
    const int c = cb_jz_c->currentIndex() + 1;
    const int r = cb_jz_r->currentIndex() + 1;
    for (int col = 0; col < 10; ++col)
        for (int row = 0; row < 10; ++row) {
            const bool shown = col < c && row < r;
            if (!shown) cell(col, row)->setCurrentIndex(0);
            cell(col, row)->setVisible(shown);
        }
    // For 6 columns this is 6 * 50 + 5 * 10 + 4 = 354; the 4 covers the 2 pixel offset on both
    // sides.
    const int panel_width = c * jz_cell_width + (c - 1) * jz_gap + 4;
    const int panel_height = r * jz_cell_height + (r - 1) * jz_gap + 4;
    const int group_width = gb_jzset->sizeHint().width();
    // The wider of grid and group sets the width, and the narrower one is centred.
    const int width = std::max(panel_width, group_width) + 40;
    panel_->setGeometry((width - panel_width) / 2, 10, panel_width, panel_height);
    const int group_height = gb_jzset->sizeHint().height();
    gb_jzset->setGeometry((width - group_width) / 2, 10 + panel_height + 10, group_width, group_height);
    setFixedSize(width, gb_jzset->geometry().bottom() + 20);
}

jzset_result Tf_jzset::read() const {
    jzset_result out;
    out.columns = cb_jz_c->currentIndex() + 1;
    out.rows = cb_jz_r->currentIndex() + 1;
    out.name = ss(e_qm->text());
    // Takes the text, not the index, because an editable box can hold an entry that is not in its
    // list. Entry 23 is column 2, row 3, both counted from zero.
    for (std::size_t i = 0; i < cells_.size(); ++i) out.cells[i] = ss(cells_[i]->currentText());
    return out;
}

Tf_jzset* f_jzset() { return shared_instance<Tf_jzset>(); }

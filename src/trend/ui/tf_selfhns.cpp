/*
 * Lets the user fill a grid by clicking numbers from 1 to 40 and writes the finished order to a
 * file. The size text in the combo box gives columns and rows, and a reset derives the grid from
 * it and empties the design. A click fills the next cell in reading order, so next_, placed_, the
 * cell labels and the button colours have to change together: number_clicked takes them one step
 * forward, b_cancelClick one step back. Saving, applying and the three custom buttons end in
 * write_design, which writes nothing until next_ has passed the last cell.
 */
#include "trend/ui/tf_selfhns.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/ui/qt_text.h"
#include "trend/hns_dialogs.h"

namespace {
// Side of a square in pixels. Squares are placed every selfhns_cell + 4 = 34 pixels, which leaves
// a gap of 4.
constexpr int selfhns_cell = 30;
const char* const selfhns_used_style = "background: rgb(227, 28, 199); border: none; padding: 0px; min-width: 0px;";
const char* const selfhns_hover_style =
    "QPushButton { background: rgb(53, 191, 202); border: none; padding: 0px; min-width: 0px; } QPushButton:hover { "
    "background: rgb(2, 253, 108); }";
}  // namespace

Tf_selfhns::Tf_selfhns(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_selfhns");
    setWindowTitle(q("设计行列式"));
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    // Columns come first, then rows; b_resetClick parses these texts. Their product has to stay
    // within 40, the length of placed_ and design_, and neither figure may pass 9, the room Panel2
    // has in each direction.
    for (const char* size : {"6X6", "5X7", "7X5", "4X9", "9X4"}) ComboBox1->addItem(q(size));
    Panel1 = named(new QWidget(this), "Panel1");
    Panel2 = named(new QWidget(this), "Panel2");
    // Panel1 takes 10 by 4 numbers, 340 by 136 pixels. Panel2 is 306 pixels square, so that both
    // 9X4 and 4X9 fit without resizing it.
    Panel1->setFixedSize(10 * (selfhns_cell + 4), 4 * (selfhns_cell + 4));
    Panel2->setFixedSize(9 * (selfhns_cell + 4), 9 * (selfhns_cell + 4));
    // One pass makes a number button and a design cell for each index. Index 12 becomes the button
    // 13 in column 2 of row 1, at x 68 and y 34. The cells get their geometry later, in
    // b_resetClick, because it depends on the chosen size.
    for (int i = 0; i < 40; ++i) {
        auto* source = new QPushButton(QString::number(i + 1), Panel1);
        source->setObjectName(QString("source_%1").arg(i + 1));
        source->setGeometry((i % 10) * (selfhns_cell + 4), (i / 10) * (selfhns_cell + 4), selfhns_cell, selfhns_cell);
        source->setStyleSheet(selfhns_hover_style);
        connect(source, &QPushButton::clicked, this, [this, i] { number_clicked(i); });
        sources_[static_cast<std::size_t>(i)] = source;
        auto* cell = new QLabel(Panel2);
        cell->setAlignment(Qt::AlignCenter);
        cell->setStyleSheet("background: rgb(252, 165, 3);");
        cell->hide();
        design_[static_cast<std::size_t>(i)] = cell;
    }
    auto* b_save = button("保存", "b_save", this);
    auto* b_apply = button("应用", "b_apply", this);
    auto* b_reset = button("重置", "b_reset", this);
    auto* b_return = button("返回", "b_return", this);
    auto* b_cancel = button("撤消", "b_cancel", this);
    auto* b1 = button("设为自定义行列式一", "Button1", this);
    auto* b2 = button("设为自定义行列式二", "Button2", this);
    auto* b3 = button("设为自定义行列式三", "Button3", this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(q("行列式类型："), this));
    top->addWidget(ComboBox1);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {b_save, b_apply, b_reset, b_cancel, b_return}) buttons->addWidget(b);
    auto* custom = new QHBoxLayout;
    for (QPushButton* b : {b1, b2, b3}) custom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Panel1, 0, Qt::AlignHCenter);
    layout->addWidget(Panel2, 0, Qt::AlignHCenter);
    layout->addLayout(buttons);
    layout->addLayout(custom);
    // Connected after the sizes were added: the first addItem already changes the current index,
    // and a reset at that point would reach cells that do not exist yet.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { b_resetClick(); });
    connect(b_reset, &QPushButton::clicked, this, [this] { b_resetClick(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { b_cancelClick(); });
    connect(b_return, &QPushButton::clicked, this, [this] { reject(); });
    connect(b_save, &QPushButton::clicked, this, [this] {
        // Tested before the file dialog opens, so the user is not asked to name a file for an
        // unfinished design.
        if (!complete()) {
            show_message("请先将行列式设计完，再保存.");
            return;
        }
        auto file =
            messages().choose_save_file("保存行列式排列顺序", "行列式排列顺序格式文件(*.hls)|*.hls", working_folder());
        if (!file) return;
        if (file->find(".hls") == std::string::npos) *file += ".hls";
        write_design(*file, "请先将行列式设计完，再保存.");
    });
    connect(b_apply, &QPushButton::clicked, this,
            [this] { write_design(app_path("temppadnote.hls"), "请先将行列式设计完，再应用."); });
    const std::array<QPushButton*, 3> custom_buttons{b1, b2, b3};
    // Each button has its own file: index 0 writes database/selfhls1.hls, index 2
    // database/selfhls3.hls.
    for (int i = 0; i < 3; ++i)
        connect(custom_buttons[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
            write_design(app_path("database/selfhls" + std::to_string(i + 1) + ".hls"), "请先将行列式设计完，再保存.");
        });
    // Lays out the first size, 6X6; its selection happened before the connection above, so no
    // reset has run so far.
    b_resetClick();
}

void Tf_selfhns::showEvent(QShowEvent* event) {
    // Every showing starts with an empty design; numbers placed before the window was hidden are
    // dropped.
    b_resetClick();
    shared_dialog::showEvent(event);
}

// Splits the size at the capital X: "5X7" gives 5 columns and 7 rows.
void Tf_selfhns::b_resetClick() {
    const QString size = ComboBox1->currentText();
    columns_ = size.section('X', 0, 0).toInt();
    rows_ = size.section('X', 1, 1).toInt();
    next_ = 1;
    // 0 marks an empty place, as the numbers start at 1.
    placed_.fill(0);
    for (QPushButton* source : sources_) source->setStyleSheet(selfhns_hover_style);
    for (int i = 0; i < 40; ++i) {
        QLabel* cell = design_[static_cast<std::size_t>(i)];
        cell->clear();
        // Cells past the grid are hidden: 5X7 shows indexes 0 to 34 and hides 35 to 39.
        const bool shown = i < columns_ * rows_;
        cell->setVisible(shown);
        if (shown)
            cell->setGeometry((i % columns_) * (selfhns_cell + 4), (i / columns_) * (selfhns_cell + 4), selfhns_cell,
                              selfhns_cell);
    }
}

// A click is ignored without a message when the grid is full or the number is already placed; used
// buttons change colour but stay clickable.
void Tf_selfhns::number_clicked(int index) {
    const int number = index + 1;
    if (complete()) return;
    // Only the first next_ - 1 places hold numbers, so the search for a duplicate ends there.
    for (int i = 0; i < next_ - 1; ++i)
        if (placed_[static_cast<std::size_t>(i)] == number) return;
    sources_[static_cast<std::size_t>(index)]->setStyleSheet(selfhns_used_style);
    // next_ counts from 1 and the arrays from 0. With next_ at 3 the number goes to index 2, and
    // next_ becomes 4.
    placed_[static_cast<std::size_t>(next_ - 1)] = number;
    design_[static_cast<std::size_t>(next_ - 1)]->setText(QString::number(number));
    ++next_;
}

// next_ names the empty place after the last number, so it steps back first: from 4 to 3, after
// which index 2 is emptied and its button gets the free colour again.
void Tf_selfhns::b_cancelClick() {
    if (next_ <= 1) return;
    --next_;
    const int number = placed_[static_cast<std::size_t>(next_ - 1)];
    // The range test keeps number - 1 a valid index into sources_; an empty place, 0, would wrap
    // around as std::size_t.
    if (number >= 1 && number <= 40) sources_[static_cast<std::size_t>(number - 1)]->setStyleSheet(selfhns_hover_style);
    placed_[static_cast<std::size_t>(next_ - 1)] = 0;
    design_[static_cast<std::size_t>(next_ - 1)]->clear();
}

void Tf_selfhns::write_design(const std::string& path, const char* unfinished) {
    if (!complete()) {
        show_message(unfinished);
        return;
    }
    // placed_ has 40 entries whatever the size, and those past the grid are still 0, so the cell
    // count is passed along with it. The text is turned from UTF-8 into GBK before writing.
    write_file_atomic(path, utf8_to_gbk(selfhns_design_text(placed_, columns_ * rows_)));
}

Tf_selfhns* f_selfhns() { return shared_instance<Tf_selfhns>(); }

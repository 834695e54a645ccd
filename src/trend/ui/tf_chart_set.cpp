#include "trend/ui/tf_chart_set.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "store/ui/qt_canvas.h"

namespace {

struct named_colour {
    const char* name;
    tcolor colour;
};
constexpr std::array<named_colour, 16> standard_colours{{
    {"黑色", rgb(0, 0, 0)},
    {"褐红", rgb(128, 0, 0)},
    {"绿色", rgb(0, 128, 0)},
    {"橄榄绿", rgb(128, 128, 0)},
    {"深蓝", rgb(0, 0, 128)},
    {"紫色", rgb(128, 0, 128)},
    {"蓝绿", rgb(0, 128, 128)},
    {"灰色", rgb(128, 128, 128)},
    {"银色", rgb(192, 192, 192)},
    {"红色", rgb(255, 0, 0)},
    {"亮绿", rgb(0, 255, 0)},
    {"黄色", rgb(255, 255, 0)},
    {"蓝色", rgb(0, 0, 255)},
    {"紫红", rgb(255, 0, 255)},
    {"浅蓝", rgb(0, 255, 255)},
    {"白色", rgb(255, 255, 255)},
}};

QIcon swatch(tcolor c) {
    QPixmap p(14, 14);
    p.fill(qcolor_of(c));
    return QIcon(p);
}

}  // namespace

void fill_colour_box(QComboBox* box) {
    box->clear();
    for (const named_colour& c : standard_colours)
        box->addItem(swatch(c.colour), QString::fromUtf8(c.name), static_cast<uint>(c.colour));
}

void select_colour(QComboBox* box, int32_t colour) {
    const auto c = static_cast<uint>(colour) & 0xFFFFFFu;
    int i = box->findData(c);
    if (i < 0) {
        box->addItem(swatch(c), QString::fromUtf8("自定义"), c);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

int32_t selected_colour(const QComboBox* box) { return static_cast<int32_t>(box->currentData().toUInt()); }

Tf_chart_set::Tf_chart_set(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_chart_set");
    setWindowTitle(QString::fromUtf8("图表设置"));
    const auto check = [this](const char* name, const char* caption) {
        return named(new QCheckBox(q(caption), this), name);
    };
    cb_show3d = check("cb_show3d", "显示三维");
    cb_shownet = check("cb_shownet", "显示网格");
    cb_showmark = check("cb_showmark", "显示标识");
    cb_showpoint = check("cb_showpoint", "显示节点");
    cb_showpointborder = check("cb_showpointborder", "显示节点边框");
    static constexpr std::array<const char*, 5> edit_names{"e_point_width", "e_point_height", "e_pointborder_width",
                                                           "e_line_width", "e_mark_font_size"};
    for (std::size_t i = 0; i < size_edits_.size(); ++i) {
        size_edits_[i] = new QLineEdit(this);
        size_edits_[i]->setObjectName(edit_names[i]);
        size_edits_[i]->setMaximumWidth(60);
    }
    combo_point_style = new QComboBox(this);
    combo_point_style->setObjectName("combo_point_style");
    for (const char* s : point_style_names) combo_point_style->addItem(QString::fromUtf8(s));
    const auto colour_box = [this](const char* name) {
        auto* b = new QComboBox(this);
        b->setObjectName(name);
        fill_colour_box(b);
        return b;
    };
    ColorBox_point = colour_box("ColorBox_point");
    colorbox_pointborder = colour_box("colorbox_pointborder");
    ColorBox_line = colour_box("ColorBox_line");
    colorbox_mark_font = colour_box("colorbox_mark_font");

    const auto label = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    auto* top = new QHBoxLayout;
    top->addWidget(cb_show3d);
    top->addWidget(cb_shownet);
    top->addStretch();

    auto* mark = new QGroupBox(QString::fromUtf8("标识设置"), this);
    auto* mark_grid = new QGridLayout(mark);
    mark_grid->addWidget(cb_showmark, 0, 0, 1, 2);
    mark_grid->addWidget(label("字体大小"), 1, 0);
    mark_grid->addWidget(size_edits_[4], 1, 1);
    mark_grid->addWidget(label("字体颜色"), 2, 0);
    mark_grid->addWidget(colorbox_mark_font, 2, 1);

    auto* point = new QGroupBox(QString::fromUtf8("节点设置"), this);
    auto* point_grid = new QGridLayout(point);
    point_grid->addWidget(cb_showpoint, 0, 0, 1, 2);
    point_grid->addWidget(cb_showpointborder, 0, 2, 1, 2);
    point_grid->addWidget(label("节点宽"), 1, 0);
    point_grid->addWidget(size_edits_[0], 1, 1);
    point_grid->addWidget(label("节点高"), 1, 2);
    point_grid->addWidget(size_edits_[1], 1, 3);
    point_grid->addWidget(label("节点样式"), 2, 0);
    point_grid->addWidget(combo_point_style, 2, 1);
    point_grid->addWidget(label("节点边框宽度："), 2, 2);
    point_grid->addWidget(size_edits_[2], 2, 3);
    point_grid->addWidget(label("节点颜色"), 3, 0);
    point_grid->addWidget(ColorBox_point, 3, 1);
    point_grid->addWidget(label("节点边框颜色"), 3, 2);
    point_grid->addWidget(colorbox_pointborder, 3, 3);

    auto* line = new QGroupBox(QString::fromUtf8("线条设置"), this);
    auto* line_grid = new QGridLayout(line);
    line_grid->addWidget(label("线宽"), 0, 0);
    line_grid->addWidget(size_edits_[3], 0, 1);
    line_grid->addWidget(label("线条颜色"), 0, 2);
    line_grid->addWidget(ColorBox_line, 0, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mark);
    layout->addWidget(point);
    layout->addWidget(line);
    QPushButton* ok_button = nullptr;
    QPushButton* cancel_button = nullptr;
    layout->addLayout(
        standard_button_row(ok_button, cancel_button, button_row_kind::ok_cancel, [this] { Button1Click(); }));
    ok_button->setObjectName("Button1");
    cancel_button->setObjectName("Button2");
}

bool Tf_chart_set::run(const chart_options_request& request) {
    return modal_call::run<Tf_chart_set>(request).has_value();
}

void Tf_chart_set::start(const chart_options_request&) { FormShow(); }

void Tf_chart_set::FormShow() {
    const chart_options o = chart_options_from_settings();
    cb_show3d->setChecked(o.show3d);
    cb_shownet->setChecked(o.shownet);
    cb_showmark->setChecked(o.showmark);
    cb_showpoint->setChecked(o.showpoint);
    cb_showpointborder->setChecked(o.showpointborder);
    for (std::size_t i = 0; i < size_edits_.size(); ++i) size_edits_[i]->setText(QString::fromStdString(o.sizes[i]));
    combo_point_style->setCurrentIndex(o.point_style < combo_point_style->count() ? o.point_style : -1);
    select_colour(ColorBox_point, o.c_point);
    select_colour(colorbox_pointborder, o.c_pointborder);
    select_colour(ColorBox_line, o.c_line);
    select_colour(colorbox_mark_font, o.c_mark_font);
}

chart_options Tf_chart_set::options() const {
    chart_options o;
    o.show3d = cb_show3d->isChecked();
    o.shownet = cb_shownet->isChecked();
    o.showmark = cb_showmark->isChecked();
    o.showpoint = cb_showpoint->isChecked();
    o.showpointborder = cb_showpointborder->isChecked();
    for (std::size_t i = 0; i < size_edits_.size(); ++i) o.sizes[i] = size_edits_[i]->text().trimmed().toStdString();
    o.point_style = combo_point_style->currentIndex();
    o.c_point = selected_colour(ColorBox_point);
    o.c_pointborder = selected_colour(colorbox_pointborder);
    o.c_line = selected_colour(ColorBox_line);
    o.c_mark_font = selected_colour(colorbox_mark_font);
    return o;
}

void Tf_chart_set::Button1Click() {
    const chart_options o = options();
    if (const auto refusal = chart_options_refusal(o)) {
        show_message(*refusal);
        return;
    }
    store_chart_options(o);
    ok();
}

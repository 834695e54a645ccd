/*
 * Runs the matrix page of the trend window: its operations controls, the painted image and the
 * presses on it. A control's handler changes view_.matrix or just asks for a repaint;
 * repaint_page() then copies the sort settings into view_ and has the image call back into the tab
 * to paint. That callback stores the resulting layout in painted_, which press() needs to turn a
 * point into a number. Most changes of order go through cb_sortChange(), which decides by the text
 * of cb_sort whether the matrix is rebuilt, loaded from a file or left as the caller set it.
 */
#include "trend/ui/hns_tab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <chrono>
#include <functional>

#include "platform/app_dir.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "store/draw_tables.h"
#include "store/ui/qt_canvas.h"
#include "trend/ui/tf_hns_save.h"
#include "trend/ui/tf_jzset.h"

// The image of the page: the painted page, and the presses on it.
class hns_image final : public QWidget {
public:
    explicit hns_image(QWidget* parent) : QWidget(parent) { setObjectName("i_hns"); }
    std::function<hns_painted(QPainter&, int, int)> paint_page;
    std::function<void(int, int, bool)> pressed;
    // Paints the page into the picture now, as the tab asks after every change.
    void repaint_picture() {
        // At least one pixel each way, because a QImage of zero width or height is null and cannot
        // be painted on.
        picture_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        if (paint_page) {
            QPainter p(&picture_);
            paint_page(p, picture_.width(), picture_.height());
        }
        update();
    }

protected:
    // Only copies the stored picture, so uncovering the window does not run the page painting
    // again; the content changes through repaint_picture().
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, picture_);
    }
    void resizeEvent(QResizeEvent*) override { repaint_picture(); }
    void mousePressEvent(QMouseEvent* e) override {
        // The flag is true for the right button only, so a press of another button, the middle one
        // included, acts like the left.
        if (pressed) pressed(e->position().toPoint().x(), e->position().toPoint().y(), e->button() == Qt::RightButton);
    }

private:
    QImage picture_;
};

namespace {

// The chosen value should be among the values: the box is not editable, so setCurrentText() with
// an unknown text would leave the first entry selected.
QComboBox* hns_number_combo(QWidget* parent, const char* name, const std::vector<int>& values, int chosen) {
    auto* box = named(new QComboBox(parent), name);
    for (const int v : values) box->addItem(QString::number(v));
    box->setCurrentText(QString::number(chosen));
    return box;
}

// The file "保存矩阵文件" chooses, with ".jz" added when the name lacks it; empty when cancelled.
std::optional<std::string> choose_matrix_file_to_save() {
    auto file = messages().choose_save_file("保存矩阵文件", "矩阵文件(*.jz)|*.jz", app_dir());
    if (file && file->find(".jz") == std::string::npos) *file += ".jz";
    return file;
}

// Both ends are included: 1 and 33 give 33 values, and a start above the end gives an empty list.
std::vector<int> hns_range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

}  // namespace

hns_tab::hns_tab(QWidget* parent) {
    root_ = named(new QWidget(parent), "ts_hns_content");
    i_hns = new hns_image(root_);
    i_hns->setMinimumHeight(200);
    pc_hns = named(new QTabWidget(root_), "pc_hns");
    pc_hns->addTab(make_operations_page(), q("行列式操作"));
    pc_hns->addTab(make_count_page(), q("行列式出号个数过滤设置"));
    pc_hns->addTab(make_formula_page(hns_formula_page::empty_lines), q("空行空列过滤设置"));
    pc_hns->addTab(make_formula_page(hns_formula_page::patterns), q("行列形态过滤设置"));
    // Capped at its preferred height, so that extra window height goes to the image, which has the
    // stretch.
    pc_hns->setMaximumHeight(pc_hns->sizeHint().height());
    auto* layout = new QVBoxLayout(root_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(i_hns, 1);
    layout->addWidget(pc_hns);
    // Connected after the pages are added, because adding the first page to an empty tab widget
    // already emits currentChanged. Page 0, the operations, needs no refresh when it is shown.
    connect(pc_hns, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) warn_unless_main_numbers();
        if (page == 2) formula_page_shown(hns_formula_page::empty_lines);
        if (page == 3) formula_page_shown(hns_formula_page::patterns);
    });
    i_hns->paint_page = [this](QPainter& p, int width, int height) {
        qt_canvas canvas(p);
        // Read here as well as in repaint_page(), since a resize repaints the image without going
        // through that method.
        view_.dynamic = rb_hns_dynamic->isChecked();
        // The layout is kept because press() resolves its point against what was last painted.
        painted_ = paint_hns_page(canvas, width, height, view_, page_settings(), picks_, cursor_.first_row());
        return painted_;
    };
    i_hns->pressed = [this](int x, int y, bool right) { press(x, y, right); };

    // The order names: the list file, written with its defaults when missing; the first entry chosen.
    try {
        for (const std::string& name : load_hns_sort_names()) cb_sort->addItem(q(name));
    } catch (const std::exception& e) {
        show_message(e.what());
    }
    // Reached when the list could not be read or was empty. Entry 0 stands for the plain order,
    // and cb_sortChange() counts the saved files from entry 1.
    if (cb_sort->count() == 0) cb_sort->addItem(q(hns_plain_order_name));
    cb_sort->setCurrentIndex(0);
    // Set directly, because setCurrentIndex() does not emit activated and so cb_sortChange() has
    // not run yet.
    view_.matrix.order = hns_plain_order(false);
}

hns_tab::~hns_tab() {
    // The page deletes its contents before their widgets: the image must not call back into the tab.
    i_hns->paint_page = nullptr;
    i_hns->pressed = nullptr;
}

QWidget* hns_tab::make_operations_page() {
    auto* page = named(new QWidget, "ts_hns_oper");
    // The five boxes share one row that fits a screen of 1280 pixels: the sizes stand in three
    // columns and the paging buttons in two.
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(make_order_box(page), 1);
    row->addWidget(make_sizes_box(page));
    row->addWidget(make_display_box(page));
    row->addWidget(make_paging_box(page));
    row->addWidget(make_files_box(page));
    return page;
}

// The order of the numbers: static or dynamic, the dynamic sort, and the order shown.
QGroupBox* hns_tab::make_order_box(QWidget* page) {
    auto* order = new QGroupBox(q("行列式"), page);
    cb_sort = named(new QComboBox(order), "cb_sort");
    // Editable with a read-only line: set_sort_text() can then show a name that need not be an
    // entry of the list, while the user can still only choose.
    cb_sort->setEditable(true);
    cb_sort->lineEdit()->setReadOnly(true);
    cb_sort->setMinimumContentsLength(10);
    rb_hns_static = named(new QRadioButton(q("静态类型"), order), "rb_hns_static");
    rb_hns_dynamic = named(new QRadioButton(q("动态类型"), order), "rb_hns_dynamic");
    rb_hns_static->setChecked(true);
    for (QRadioButton* rb : {rb_hns_static, rb_hns_dynamic}) rb->setMinimumWidth(rb->sizeHint().width());
    combo_hns_dynamic = named(new QComboBox(order), "combo_hns_dynamic");
    combo_hns_dynamic->addItems({q("按遗漏值排序"), q("按出现次数排序")});
    combo_hns_dynamic->setPlaceholderText(q("按遗漏排序"));
    // No entry is chosen at first and the placeholder shows. repaint_page() tests for index 1, so
    // -1 sorts by omission just as index 0 does.
    combo_hns_dynamic->setCurrentIndex(-1);
    combo_hns_dynamic->setMinimumWidth(combo_hns_dynamic->fontMetrics().horizontalAdvance(q("按出现次数排序")) + 36);
    e_hns_dynamic_qs = spin_box(order, "e_hns_dynamic_qs", 1, 1000, 5);
    combo_hns_sort_sx = named(new QComboBox(order), "combo_hns_sort_sx");
    combo_hns_sort_sx->addItems({q("升序"), q("降序")});
    combo_hns_sort_sx->setCurrentIndex(1);
    e_hns_qm = named(new QLineEdit(order), "e_hns_qm");
    e_hns_c = named(new QLineEdit(order), "e_hns_c");
    e_hns_r = named(new QLineEdit(order), "e_hns_r");
    for (QLineEdit* e : {e_hns_qm, e_hns_c, e_hns_r}) e->setReadOnly(true);
    e_hns_c->setMaximumWidth(36);
    e_hns_r->setMaximumWidth(36);
    auto* og = new QGridLayout(order);
    og->addWidget(cb_sort, 0, 0, 1, 2);
    og->addWidget(rb_hns_static, 0, 2);
    og->addWidget(rb_hns_dynamic, 0, 3);
    og->addWidget(combo_hns_dynamic, 1, 0);
    og->addWidget(e_hns_dynamic_qs, 1, 1);
    og->addWidget(combo_hns_sort_sx, 1, 2);
    auto* shown = new QHBoxLayout;
    shown->addWidget(e_hns_qm, 1);
    shown->addWidget(e_hns_c);
    shown->addWidget(e_hns_r);
    og->addLayout(shown, 2, 0, 1, 4);
    // The combos use activated, which only a user's choice emits, so handlers can set combos in
    // code without being entered again. The spin box below uses valueChanged, which changes made
    // in code emit too.
    connect(cb_sort, &QComboBox::activated, this, [this] { cb_sortChange(); });
    connect(rb_hns_static, &QRadioButton::clicked, this, [this] { rb_hns_staticClick(); });
    connect(rb_hns_dynamic, &QRadioButton::clicked, this, [this] { rb_hns_dynamicClick(); });
    connect(combo_hns_dynamic, &QComboBox::activated, this, [this] { dynamic_settings_changed(); });
    connect(combo_hns_sort_sx, &QComboBox::activated, this, [this] { dynamic_settings_changed(); });
    connect(e_hns_dynamic_qs, &QSpinBox::valueChanged, this, [this] { dynamic_settings_changed(); });
    return order;
}

// The size of the image: seven presets in three columns and a size of the user's own.
QGroupBox* hns_tab::make_sizes_box(QWidget* page) {
    auto* sizes = new QGroupBox(q("行X列"), page);
    auto* sg = new QGridLayout(sizes);
    // Each entry is caption, object name, columns, rows: "5 X 7" is 5 columns by 7 rows, 35 cells.
    const std::vector<std::tuple<const char*, const char*, int, int>> preset_list{
        {"6 X 6", "rb_66", 6, 6}, {"5 X 7", "rb_57", 5, 7},  {"7 X 5", "rb_75", 7, 5}, {"4 X 9", "rb_49", 4, 9},
        {"9 X 4", "rb_94", 9, 4}, {"3X11", "rb_311", 3, 11}, {"11X3", "rb_113", 11, 3}};
    auto* size_group = new QButtonGroup(page);
    int i = 0;
    for (const auto& [caption, name, c, r] : preset_list) {
        auto* rb = named(new QRadioButton(q(caption), sizes), name);
        size_group->addButton(rb);
        presets_.push_back({rb, {c, r}});
        // Three to a row: entry 5 (3X11) lands in row 1, column 2 and entry 6 (11X3) in row 2,
        // column 0. That leaves row 3 for the custom size.
        sg->addWidget(rb, i / 3, i % 3);
        // Copied to plain ints for the lambda, because the bindings refer into preset_list, which
        // is gone by the time a button is clicked.
        const int columns = c, rows = r;
        connect(rb, &QRadioButton::clicked, this, [this, columns, rows] { choose_preset(columns, rows); });
        ++i;
    }
    // The 6 X 6 preset must stay first in the list, since rb_66 is taken by position and
    // cb_hns_whClick() returns to it together with a size of 6 by 6.
    rb_66 = presets_.front().first;
    rb_66->setChecked(true);
    rb_selfsize = named(new QRadioButton(q("自定义"), sizes), "rb_selfsize");
    size_group->addButton(rb_selfsize);
    cb_selfsize_col = hns_number_combo(sizes, "cb_selfsize_col", hns_range(1, 33), 4);
    cb_selfsize_row = hns_number_combo(sizes, "cb_selfsize_row", hns_range(1, 33), 4);
    auto* custom = new QHBoxLayout;
    custom->addWidget(rb_selfsize);
    custom->addWidget(cb_selfsize_col);
    custom->addWidget(new QLabel("X", sizes));
    custom->addWidget(cb_selfsize_row);
    sg->addLayout(custom, 3, 0, 1, 3);
    connect(rb_selfsize, &QRadioButton::clicked, this, [this] { rb_selfsizeClick(); });
    connect(cb_selfsize_col, &QComboBox::activated, this, [this] { custom_size_changed(true); });
    connect(cb_selfsize_row, &QComboBox::activated, this, [this] { custom_size_changed(false); });
    return sizes;
}

// How many draws a page shows and which numbers.
QGroupBox* hns_tab::make_display_box(QWidget* page) {
    auto* display = new QGroupBox(q("显示"), page);
    auto* dg = new QGridLayout(display);
    cb_hns_showqs =
        hns_number_combo(display, "cb_hns_showqs", {2,  4,  6,  8,  9,  10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26,
                                                    27, 28, 30, 32, 33, 34, 35, 36, 38, 40, 42, 44, 45, 46, 48, 49, 50},
                         16);
    cb_hns_x_count = hns_number_combo(display, "cb_hns_x_count", hns_range(1, 12), 8);
    rb_xs_zh = named(new QRadioButton(q("主号"), display), "rb_xs_zh");
    rb_xs_fh = named(new QRadioButton(q("特码"), display), "rb_xs_fh");
    rb_xs_zfh = named(new QRadioButton(q("主、特号"), display), "rb_xs_zfh");
    rb_xs_zh->setChecked(true);
    cb_hns_wh = named(new QCheckBox(q("尾号"), display), "cb_hns_wh");
    dg->addWidget(new QLabel(q("每页个数"), display), 0, 0);
    dg->addWidget(cb_hns_showqs, 0, 1);
    dg->addWidget(new QLabel(q("每排个数"), display), 0, 2);
    dg->addWidget(cb_hns_x_count, 0, 3);
    dg->addWidget(rb_xs_zh, 1, 0);
    dg->addWidget(rb_xs_fh, 1, 1);
    dg->addWidget(rb_xs_zfh, 1, 2);
    dg->addWidget(cb_hns_wh, 1, 3);
    connect(cb_hns_wh, &QCheckBox::clicked, this, [this] { cb_hns_whClick(); });
    for (QComboBox* box : {cb_hns_showqs, cb_hns_x_count})
        connect(box, &QComboBox::activated, this, [this] { repaint_page(); });
    for (QRadioButton* rb : {rb_xs_zh, rb_xs_fh, rb_xs_zfh})
        connect(rb, &QRadioButton::clicked, this, [this] { repaint_page(); });
    return display;
}

// The jump to an issue and the page and draw steps.
QGroupBox* hns_tab::make_paging_box(QWidget* page) {
    auto* paging = new QGroupBox(q("翻页"), page);
    auto* pg = new QGridLayout(paging);
    e_hnsqs = named(new QLineEdit(paging), "e_hnsqs");
    e_hnsqs->setMaximumWidth(90);
    auto* Button3 = button("跳转", "Button3", paging);
    auto* Button4 = button("上一页", "Button4", paging);
    auto* Button5 = button("下一页", "Button5", paging);
    auto* Button13 = button("上一条", "Button13", paging);
    auto* Button14 = button("下一条", "Button14", paging);
    auto* jump = new QHBoxLayout;
    jump->addWidget(new QLabel(q("转到"), paging));
    jump->addWidget(e_hnsqs, 1);
    jump->addWidget(Button3);
    pg->addLayout(jump, 0, 0, 1, 2);
    pg->addWidget(Button4, 1, 0);
    pg->addWidget(Button5, 1, 1);
    pg->addWidget(Button13, 2, 0);
    pg->addWidget(Button14, 2, 1);
    connect(Button3, &QPushButton::clicked, this, [this] { go_to_issue(); });
    connect(Button4, &QPushButton::clicked, this, [this] {
        cursor_.move_by(-page_size());
        repaint_page();
    });
    connect(Button5, &QPushButton::clicked, this, [this] {
        // When a full page step ends in eof, one step back is taken before the page is painted.
        cursor_.move_by(page_size());
        if (cursor_.eof) cursor_.prior();
        repaint_page();
    });
    connect(Button13, &QPushButton::clicked, this, [this] {
        cursor_.move_by(-1);
        repaint_page();
    });
    connect(Button14, &QPushButton::clicked, this, [this] {
        // Checked before moving, so at the last record the button only repaints.
        if (cursor_.row < work_set.record_count()) cursor_.move_by(1);
        repaint_page();
    });
    return paging;
}

// The order files: a random order, saved, loaded and set by hand.
QGroupBox* hns_tab::make_files_box(QWidget* page) {
    auto* files = new QGroupBox(q("行列式文件"), page);
    auto* fg = new QGridLayout(files);
    // Kept as a member, unlike the other three buttons, because switching between static and
    // dynamic enables and disables it.
    b_genrandsx = button("随机顺序", "b_genrandsx", files);
    auto* b_saverandsx = button("保存行列式", "b_saverandsx", files);
    auto* b_loadrandsx = button("载入行列式", "b_loadrandsx", files);
    auto* b_modrandsx = button("设置行列式", "b_modrandsx", files);
    fg->addWidget(b_genrandsx, 0, 0);
    fg->addWidget(b_saverandsx, 0, 1);
    fg->addWidget(b_loadrandsx, 1, 0);
    fg->addWidget(b_modrandsx, 1, 1);
    connect(b_genrandsx, &QPushButton::clicked, this, [this] { b_genrandsxClick(); });
    connect(b_saverandsx, &QPushButton::clicked, this, [this] { b_saverandsxClick(); });
    connect(b_loadrandsx, &QPushButton::clicked, this, [this] { b_loadrandsxClick(); });
    connect(b_modrandsx, &QPushButton::clicked, this, [this] { b_modrandsxClick(); });
    return files;
}

// Picks are indexed by the number itself. The picture is not repainted here, so the cleared picks
// show with the next paint.
void hns_tab::page_shown() {
    for (int n = 1; n <= 50; ++n) picks_[static_cast<std::size_t>(n)] = 0;
}

// Goes to the end of the draws and back by two less than a page: with 16 draws a page the step is
// -14, with 2 it is 0. The move comes first because cb_sortChange() paints from the cursor.
void hns_tab::tab_shown() {
    cursor_.last();
    cursor_.move_by(2 - page_size());
    cb_sortChange();
}

int32_t hns_tab::page_size() const { return cb_hns_showqs->currentText().toInt(); }

// Built anew for each paint, so the display controls only have to ask for a repaint. Main numbers
// are the fallback when neither of the other two radios is checked.
hns_page_settings hns_tab::page_settings() const {
    hns_page_settings s;
    s.page = page_size();
    s.per_line = cb_hns_x_count->currentText().toInt();
    s.display =
        rb_xs_fh->isChecked() ? hns_display::extra : (rb_xs_zfh->isChecked() ? hns_display::both : hns_display::main);
    return s;
}

// The controls are the source of the sort settings, and they are copied before the picture is
// painted because repaint_picture() paints at once. The matrix itself is not touched, so its order
// and size must be settled before this is called.
void hns_tab::repaint_page() {
    view_.dynamic = rb_hns_dynamic->isChecked();
    view_.how.by_frequency = combo_hns_dynamic->currentIndex() == 1;
    view_.how.descending = combo_hns_sort_sx->currentText() == q("降序");
    view_.how.draws = e_hns_dynamic_qs->value();
    view_.how.tail = cb_hns_wh->isChecked();
    i_hns->repaint_picture();
}

// To be called after each change of the matrix size: b_saverandsxClick() writes the size from
// these two fields, not from view_.
void hns_tab::show_size() {
    e_hns_c->setText(QString::number(view_.matrix.columns));
    e_hns_r->setText(QString::number(view_.matrix.rows));
}

// Changes the shown text only. The current index stays where it was, so the two can differ, which
// cb_sortChange() allows for.
void hns_tab::set_sort_text(const char* text) { cb_sort->setEditText(q(text)); }

// Works by the shown text. The plain name rebuilds the order and takes the size from the checked
// radio; the custom name keeps view_.matrix as the caller left it; another name loads the saved
// file of that entry. It ends in a repaint unless that file is missing or cannot be read.
void hns_tab::cb_sortChange() {
    const QString text = cb_sort->currentText();
    if (text == q(hns_plain_order_name)) {
        view_.matrix.order = hns_plain_order(cb_hns_wh->isChecked());
        e_hns_qm->setText(q(hns_plain_order_name));
        view_.matrix.name = hns_plain_order_name;
        for (const auto& [rb, size] : presets_)
            if (rb->isChecked()) {
                view_.matrix.columns = size.first;
                view_.matrix.rows = size.second;
            }
        if (rb_selfsize->isChecked()) {
            // The size check holds wherever a custom size is applied, so no matrix outgrows the grid.
            const int c = cb_selfsize_col->currentText().toInt(), r = cb_selfsize_row->currentText().toInt();
            // A size that does not fit is passed over without a message and the previous one
            // stays; the message comes from take_custom_size().
            if (hns_size_fits(c, r)) {
                view_.matrix.columns = c;
                view_.matrix.rows = r;
            }
        }
        show_size();
    } else if (text != q(hns_custom_order_name)) {
        // The current index is preferred when its entry has this text, because two slots may carry
        // the same name and findText() would return the first. The search serves a text that was
        // set without moving the index.
        const int index =
            cb_sort->itemText(cb_sort->currentIndex()) == text ? cb_sort->currentIndex() : cb_sort->findText(text);
        const std::string file = hns_builtin_file_name(index);
        // Entry 0 and a failed search (-1) have no file. A missing file is passed over silently,
        // while load_matrix() reports one it cannot read; either way the matrix and the picture
        // stay as they were.
        if (index < 1 || !file_exists(file) || !load_matrix(file)) return;
    }
    repaint_page();
}

// The matrix of the file into the view, its name and size shown; false (the error shown) when the
// file holds none.
bool hns_tab::load_matrix(const std::string& file) {
    const hns_file_read read = read_hns_file(file, view_.matrix.order);
    // view_ is assigned only after a successful read, so a bad file leaves the current matrix in
    // use.
    if (!read.matrix) {
        show_message(read.error);
        return false;
    }
    view_.matrix = *read.matrix;
    e_hns_qm->setText(q(view_.matrix.name));
    show_size();
    return true;
}

// Returns to the plain order as well as the new size. cb_sortChange() reads the size again from
// the checked radio, so code calling this must check the matching radio first, as cb_hns_whClick()
// does with rb_66.
void hns_tab::choose_preset(int columns, int rows) {
    view_.matrix.columns = columns;
    view_.matrix.rows = rows;
    show_size();
    set_sort_text(hns_plain_order_name);
    cb_sortChange();
}

void hns_tab::rb_selfsizeClick() {
    // The size check of the custom combos holds here as well, so no matrix outgrows the grid.
    take_custom_size();
    // Must follow take_custom_size(): the plain branch of cb_sortChange() reads the combos again
    // and has to find the columns already cut back.
    set_sort_text(hns_plain_order_name);
    cb_sortChange();
}

void hns_tab::custom_size_changed(bool) {
    // With a preset checked the combos only hold a size for later. Otherwise the new size applies
    // to the current order, which is kept, unlike a click on the radio itself.
    if (!rb_selfsize->isChecked()) return;
    take_custom_size();
    repaint_page();
}

// The custom combos' size into the view. The combos stop one cell below the grid's 100, which the
// matrix dialog and files take: a larger size is refused and its columns cut back.
void hns_tab::take_custom_size() {
    int c = cb_selfsize_col->currentText().toInt();
    const int r = cb_selfsize_row->currentText().toInt();
    if (c * r > 99) {
        show_message("行乘列不能大于99");
        // Cuts the columns to give at most 40 cells: 12 by 9 is 108, so the columns become 40 / 9
        // = 4 and the matrix 36 cells. With both combos ending at 33, the rows are at least 4
        // here, so the result lies between 1 and 10 and is an entry of the combo. The inner
        // maximum keeps the division from zero.
        c = std::max(1, 40 / std::max(1, r));
        cb_selfsize_col->setCurrentText(QString::number(c));
    }
    view_.matrix.columns = c;
    view_.matrix.rows = r;
    show_size();
}

// Lifts the locks that rb_hns_dynamicClick() puts on the display radios and the random order.
void hns_tab::rb_hns_staticClick() {
    rb_xs_fh->setEnabled(true);
    rb_xs_zfh->setEnabled(true);
    b_genrandsx->setEnabled(true);
    cb_sortChange();
}

// Dynamic sorting works on the main numbers only, and a random order has no use there. The number
// of draws can be edited only for the sort by count, index 1.
void hns_tab::rb_hns_dynamicClick() {
    e_hns_dynamic_qs->setEnabled(combo_hns_dynamic->currentIndex() == 1);
    // Checked before the other two are disabled, so the display never rests on a disabled choice.
    // setChecked() does not emit clicked, so the page is painted once, at the end.
    rb_xs_zh->setChecked(true);
    rb_xs_fh->setEnabled(false);
    rb_xs_zfh->setEnabled(false);
    b_genrandsx->setEnabled(false);
    cb_sortChange();
}

void hns_tab::dynamic_settings_changed() {
    // In static mode nothing has to happen now, because repaint_page() reads these controls afresh
    // at each paint.
    if (rb_hns_dynamic->isChecked()) rb_hns_dynamicClick();
}

void hns_tab::cb_hns_whClick() {
    if (cb_hns_wh->isChecked()) {
        // Tail numbers get 2 columns by 5 rows, ten cells for the digits 0 to 9. Checking a radio
        // in code does not emit clicked, so its handler is called by hand. Both branches end in
        // the plain order, which is built differently for tails, so a loaded or random order is
        // dropped.
        rb_selfsize->setChecked(true);
        cb_selfsize_col->setCurrentText("2");
        cb_selfsize_row->setCurrentText("5");
        rb_selfsizeClick();
        cb_onlyone->show();
    } else {
        rb_66->setChecked(true);
        choose_preset(6, 6);
        cb_onlyone->hide();
    }
}

void hns_tab::go_to_issue() {
    const QString text = e_hnsqs->text().trimmed();
    // An empty field is ignored without a message; only text that is not an integer is reported.
    if (text.isEmpty()) return;
    bool ok = false;
    const int issue = text.toInt(&ok);
    if (!ok) {
        show_message("“" + ss(text) + "”不是有效的整数");
        return;
    }
    cursor_.go_to_issue(issue);
    repaint_page();
}

void hns_tab::press(int32_t x, int32_t y, bool right_button) {
    if (right_button) {
        for (int n = 1; n <= 50; ++n) picks_[static_cast<std::size_t>(n)] = 0;
    } else {
        // Uses the layout of the last paint, so view_ and painted_ must still belong together; the
        // repaint at the end renews the layout for the next press.
        const int32_t number = hns_selection_number(view_, painted_, x, y);
        // An empty cell holds no number to pick.
        if (number >= 0 && number < hns_empty_cell) {
            int32_t& pick = picks_[static_cast<std::size_t>(number)];
            // A pick is 0 or -1, so a second press on the same number takes it back.
            pick = pick == 0 ? -1 : 0;
        }
    }
    repaint_page();
}

void hns_tab::b_genrandsxClick() {
    // The custom name keeps cb_sortChange() from replacing the new order: under the plain name it
    // would rebuild the order at once.
    set_sort_text(hns_custom_order_name);
    e_hns_qm->setText(q("随机行列式"));
    view_.matrix.name = "随机行列式";
    // A fresh engine for each press, seeded with the low 32 bits of the clock count. The size
    // stays, and the order is drawn for the cells it has.
    std::mt19937 engine(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    view_.matrix.order = hns_random_order(engine, view_.matrix.cells(), cb_hns_wh->isChecked());
    cb_sortChange();
}

void hns_tab::b_saverandsxClick() {
    const auto where = Tf_hns_save::run({save_slot_names_});
    if (!where || where->choice == hns_save_choice::none) return;
    std::string file;
    if (where->choice == hns_save_choice::builtin) {
        // Slots count from 0 and files from 1, to match the entries of cb_sort: slot 0 is file 1
        // and entry 1.
        file = hns_builtin_file_name(where->slot + 1);
    } else {
        const auto chosen = choose_matrix_file_to_save();
        if (!chosen) return;
        file = *chosen;
    }
    // A copy, so that the name taken from the field goes into the file without changing the matrix
    // on show.
    hns_matrix m = view_.matrix;
    m.name = ss(e_hns_qm->text());
    try {
        make_folders(app_path("save"));
        write_hns_file(file, hns_plain_file_text(m, ss(e_hns_c->text()), ss(e_hns_r->text())));
    } catch (const std::exception& e) {
        show_message(e.what());
    }
}

void hns_tab::b_loadrandsxClick() {
    const auto chosen = messages().choose_open_file("保存矩阵文件", "矩阵文件(*.jz)|*.jz", app_dir());
    if (!chosen || !load_matrix(*chosen)) return;
    // Set only after the file was read, so a cancelled or failed load leaves the old name. With
    // the custom name cb_sortChange() keeps the loaded matrix and just repaints.
    set_sort_text(hns_custom_order_name);
    cb_sortChange();
}

void hns_tab::b_modrandsxClick() {
    std::array<std::string, 100> empty;
    empty.fill(jzset_empty_cell);
    // The dialog starts from an empty 6 by 6 grid, not from the matrix on show.
    const auto typed = Tf_jzset::run({.columns = 6, .rows = 6, .name = "", .cells = empty});
    if (!typed) return;
    const int32_t c = typed->columns, r = typed->rows;
    // Every cell must be a number before anything is stored or applied.
    hns_matrix m = view_.matrix;
    m.columns = c;
    m.rows = r;
    m.name = typed->name;
    std::vector<std::string> lines;
    for (int32_t row = 0; row < r; ++row) {
        std::string line;
        for (int32_t col = 0; col < c; ++col) {
            const std::string& text = typed->cell(col, row);
            const auto value = hns_cell_text_value(text);
            if (!value) {
                show_message("“" + text + "”不是有效的整数");
                return;
            }
            // Cells are stored row by row: with 6 columns, row 2 and column 3 go to index 2 * 6 +
            // 3 = 15. Places beyond the typed size keep the order copied from view_.
            m.order[static_cast<std::size_t>(row * c + col)] = *value;
            line += hns_cell_text_two_digits(text) + " ";
        }
        lines.push_back(std::move(line));
    }
    // Takes the names now in the list before the dialog shows them: slot 0 from entry 1, up to
    // slot 9 from entry 10. If the list is shorter, the remaining slots keep the names they had.
    for (int i = 0; i < 10; ++i)
        if (i + 1 < cb_sort->count()) save_slot_names_[static_cast<std::size_t>(i)] = ss(cb_sort->itemText(i + 1));
    const auto where = Tf_hns_save::run({save_slot_names_});
    std::string file;
    if (where && where->choice == hns_save_choice::builtin) {
        file = hns_builtin_file_name(where->slot + 1);
        save_slot_names_[static_cast<std::size_t>(where->slot)] = typed->name;
        if (where->slot + 1 < cb_sort->count()) cb_sort->setItemText(where->slot + 1, q(typed->name));
        // A failure to store the names is shown but does not stop the matrix file from being
        // written below.
        try {
            save_hns_sort_names({save_slot_names_.begin(), save_slot_names_.end()});
        } catch (const std::exception& e) {
            show_message(e.what());
        }
    } else if (where && where->choice == hns_save_choice::save_as) {
        const auto chosen = choose_matrix_file_to_save();
        // Cancelling here drops the typed matrix. Leaving the save dialog without a choice does
        // not: the file name stays empty, nothing is written and the matrix is still applied.
        if (!chosen) return;
        file = *chosen;
    }
    if (!file.empty()) {
        try {
            make_folders(app_path("save"));
            write_hns_file(file, hns_file_text(typed->name, std::to_string(c), std::to_string(r), lines));
        } catch (const std::exception& e) {
            show_message(e.what());
        }
    }
    // Applied whole and last, after each cell has been checked. A failed write has only been
    // reported, so the typed matrix is shown even then.
    view_.matrix = m;
    e_hns_qm->setText(q(m.name));
    show_size();
    // As after a load, the custom name makes cb_sortChange() keep this matrix and only repaint.
    set_sort_text(hns_custom_order_name);
    cb_sortChange();
}

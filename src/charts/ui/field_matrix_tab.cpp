/*
 * Shows the draws over a field matrix that belongs to the chosen style and lets the user edit,
 * export or replace that matrix. Each style is known by its index in the combo, which also picks
 * its matrix file. Editing and loading write to that file first and then go through the style
 * change handler, which reads it back, so the picture follows what is stored. The style names live
 * in the shared state and are rewritten from the combo after a rename.
 */
#include "charts/ui/field_matrix_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/text_codec.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"
#include "trend/ui/tf_jzset.h"

namespace {

constexpr const char* field_matrix_filter = "矩阵文件(*.jz)|*.jz";

// The size combos only display the matrix size; they are disabled and set by show_matrix().
QComboBox* field_size_combo(const char* name, QWidget* parent) {
    QComboBox* box = number_range_combo(parent, name, 1, 10);
    box->setEnabled(false);
    return box;
}

}  // namespace

field_matrix_tab::field_matrix_tab(QWidget* parent, moredb_tab_context& context)
    : image_chart_tab(parent, context, context.state.grid_tyzsd, {"i_tyzsd", "sb_tyzsd_v", "sb_tyzsd_h"}),
      matrix_dialog(&Tf_jzset::run) {
    setObjectName("tyzsd_tab");
    // lay() and frame() read matrix_, so it has a value before any style file is read.
    matrix_ = default_field_matrix("");
    cb_tyzsd_style = named(new QComboBox(this), "cb_tyzsd_style");
    // Filled before the signal is connected: adding the first item makes it current and would
    // otherwise run the style handler during construction.
    for (const std::string& style : context.state.tyzsd_styles) cb_tyzsd_style->addItem(q(style));
    cb_tyzsd_style->setMinimumContentsLength(12);
    e_tyzsd_qm = named(new QLineEdit(this), "e_tyzsd_qm");
    e_tyzsd_qm->setReadOnly(true);
    e_tyzsd_qm->setStyleSheet(QStringLiteral("color: red;"));
    cb_tyzsd_jz_c = field_size_combo("cb_tyzsd_jz_c", this);
    cb_tyzsd_jz_r = field_size_combo("cb_tyzsd_jz_r", this);
    cb_tyzsd_wh = named(new QCheckBox(q("尾号分析"), this), "cb_tyzsd_wh");
    b_tyzsd_modify = named(new QPushButton(q("修改"), this), "b_tyzsd_modify");
    b_tyzsd_save = named(new QPushButton(q("另存为"), this), "b_tyzsd_save");
    b_tyzsd_load = named(new QPushButton(q("载入"), this), "b_tyzsd_load");
    b_tyzsd_refresh = named(new QPushButton(q("刷新"), this), "b_tyzsd_refresh");

    QHBoxLayout* row = controls();
    row->addWidget(cb_tyzsd_style);
    row->addWidget(new QLabel(q("名称："), this));
    row->addWidget(e_tyzsd_qm);
    row->addWidget(new QLabel(q("矩阵比例："), this));
    row->addWidget(cb_tyzsd_jz_c);
    row->addWidget(new QLabel(q("列    X"), this));
    row->addWidget(cb_tyzsd_jz_r);
    row->addWidget(new QLabel(q("行"), this));
    row->addWidget(cb_tyzsd_wh);
    row->addWidget(note());
    row->addStretch(1);
    for (QPushButton* b : {b_tyzsd_modify, b_tyzsd_save, b_tyzsd_load, b_tyzsd_refresh}) row->addWidget(b);

    connect(cb_tyzsd_style, &QComboBox::currentIndexChanged, this, [this] { cb_tyzsd_styleChange(); });
    connect(cb_tyzsd_wh, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(b_tyzsd_modify, &QPushButton::clicked, this, [this] { b_tyzsd_modifyClick(); });
    connect(b_tyzsd_save, &QPushButton::clicked, this, [this] { b_tyzsd_saveClick(); });
    connect(b_tyzsd_load, &QPushButton::clicked, this, [this] { b_tyzsd_loadClick(); });
    connect(b_tyzsd_refresh, &QPushButton::clicked, this, [this] { refresh(); });
}

void field_matrix_tab::page_shown() {
    // Selecting the first style would run the style handler; with the signals held, the reading is
    // left to tab_shown().
    const QSignalBlocker quiet(cb_tyzsd_style);
    if (cb_tyzsd_style->count() > 0) cb_tyzsd_style->setCurrentIndex(0);
}

void field_matrix_tab::tab_shown() {
    refresh();
    cb_tyzsd_styleChange();
}

image_grid_place field_matrix_tab::lay(QSize size) {
    return lay_field_image(grid(), matrix_, cb_tyzsd_wh->isChecked(), {0, 0, size.width() - 10, size.height() - 10});
}

void field_matrix_tab::show_matrix() {
    e_tyzsd_qm->setText(q(matrix_.name));
    // The lists start at 1, so a matrix of 5 columns selects index 4.
    cb_tyzsd_jz_c->setCurrentIndex(matrix_.columns - 1);
    cb_tyzsd_jz_r->setCurrentIndex(matrix_.rows - 1);
}

// When the file can't be read, the message is shown and the previous matrix stays in use, with its
// name and size in the controls. With no style selected no file is read and the current matrix is
// shown again.
void field_matrix_tab::cb_tyzsd_styleChange() {
    grid().reset();
    const int style = cb_tyzsd_style->currentIndex();
    if (style >= 0) {
        const hns_file_read read = load_field_matrix(style, ss(cb_tyzsd_style->currentText()));
        if (read.matrix)
            matrix_ = *read.matrix;
        else
            show_message(read.error);
    }
    show_matrix();
    refresh();
    set_bars();
}

// Does nothing without a selected style. The combo's signals are held while its text changes; both
// callers run the style handler themselves after the matrix file is written.
void field_matrix_tab::rename_style(const std::string& name) {
    const int style = cb_tyzsd_style->currentIndex();
    if (style < 0) return;
    {
        const QSignalBlocker quiet(cb_tyzsd_style);
        cb_tyzsd_style->setItemText(style, q(name));
    }
    // The whole list is copied back in combo order, because a name's position is the style index
    // that field_matrix_file() is called with.
    std::vector<std::string>& styles = context_.state.tyzsd_styles;
    styles.clear();
    for (int i = 0; i < cb_tyzsd_style->count(); ++i) styles.push_back(ss(cb_tyzsd_style->itemText(i)));
    save_tyzsd_styles(styles);
}

// Cancelling, a refused entry and a finished edit all end in the style handler, so the tab shows
// the stored matrix again. The entry is checked before anything is renamed or written.
void field_matrix_tab::b_tyzsd_modifyClick() {
    const std::optional<jzset_result> typed = matrix_dialog(field_matrix_request(matrix_));
    if (!typed) {
        cb_tyzsd_styleChange();
        return;
    }
    const field_matrix_edit edit = field_matrix_from_dialog(*typed);
    if (!edit.error.empty()) {
        show_message(edit.error);
        cb_tyzsd_styleChange();
        return;
    }
    const int style = cb_tyzsd_style->currentIndex();
    // An io_error from the rename skips the matrix write; the handler below still runs and shows
    // what the file holds.
    try {
        rename_style(typed->name);
        if (style >= 0) write_hns_file(field_matrix_file(style), edit.text);
    } catch (const io_error& e) {
        show_message(e.what());
    }
    cb_tyzsd_styleChange();
}

void field_matrix_tab::b_tyzsd_saveClick() {
    auto file = messages().choose_save_file("保存矩阵文件", field_matrix_filter, app_dir());
    if (!file) return;
    if (file->find(".jz") == std::string::npos) *file += ".jz";
    // A copy takes the name shown in the field; the export changes neither matrix_ nor the style's
    // own file.
    hns_matrix shown = matrix_;
    shown.name = ss(e_tyzsd_qm->text());
    try {
        write_hns_file(*file, field_matrix_plain_text(shown));
    } catch (const io_error& e) {
        show_message(e.what());
    }
}

// Takes the chosen file over into the current style: the style gets the loaded name and its own
// matrix file is overwritten with the loaded text. A file that fails to load changes nothing.
void field_matrix_tab::b_tyzsd_loadClick() {
    const auto file = messages().choose_open_file("保存矩阵文件", field_matrix_filter, app_dir());
    if (!file) return;
    const field_matrix_load loaded = field_matrix_from_file(*file);
    if (!loaded.error.empty()) {
        show_message(loaded.error);
        return;
    }
    const int style = cb_tyzsd_style->currentIndex();
    try {
        rename_style(loaded.matrix.name);
        if (style >= 0) write_hns_file(field_matrix_file(style), loaded.text);
    } catch (const io_error& e) {
        show_message(e.what());
    }
    cb_tyzsd_styleChange();
}

void register_field_matrix_tab() {
    // Only a factory is stored here; the tab is built when the factory is called.
    moredb_tab_contents().set(moredb_sheet::tyzsd, [](QWidget* parent, moredb_tab_context& context) -> moredb_tab* {
        return new field_matrix_tab(parent, context);
    });
}

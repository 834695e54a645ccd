/*
 * Builds the controls shared by the second-zone pages and sets their object names. Widgets are
 * created under the parent passed in, while the tolerance layout and the list page come back
 * without one and belong to the caller until placed. A grid is used in steps: zone_grid creates
 * the view with its model, show_zone_grid gives the model its size and cell function, and
 * selected_zone_row reads the user's choice back.
 */
#include "combination/ui/extra_zone_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "combination/ui/zone_grid_model.h"
#include "platform/ui/named_widgets.h"
#include "platform/ui/qt_text.h"

namespace extra_zone_ui {

QPlainTextEdit* two_line_memo(const char* name, QWidget* parent) {
    auto* m = named(new QPlainTextEdit(parent), name);
    m->setReadOnly(true);
    // The height is worked out once, from the font at creation: a line spacing of 16 gives 16 * 2
    // + 12 = 44 pixels.
    m->setFixedHeight(QFontMetrics(m->font()).lineSpacing() * 2 + 12);
    return m;
}

QPushButton* ellipsis_button(const char* name, QWidget* parent) {
    QPushButton* b = button("...", name, parent);
    b->setProperty("compact", true);
    b->setFixedWidth(std::max(30, b->sizeHint().width()));
    return b;
}

QHBoxLayout* make_tolerance_row(const char* name, QWidget* parent, QCheckBox*& on, QComboBox*& from, QComboBox*& to) {
    const std::string n(name);
    on = check_box("", ("cb_" + n).c_str(), parent);
    from = number_range_combo(parent, ("combo_" + n + "_from").c_str(), 0, 15, 0);
    to = number_range_combo(parent, ("combo_" + n + "_to").c_str(), 0, 15, 3);
    auto* layout = new QHBoxLayout;
    layout->addWidget(on);
    layout->addWidget(from);
    layout->addWidget(new QLabel(QString::fromUtf8("<=总容错<="), parent));
    layout->addWidget(to);
    layout->addStretch(1);
    return layout;
}

namespace {

// A list box whose hint is that of the line under the mouse, shown as soon as the mouse moves.
class hinted_list final : public QListWidget {
public:
    hinted_list(line_hint hint, QWidget* parent) : QListWidget(parent), hint_(std::move(hint)) {
        // Without tracking, Qt sends move events only while a mouse button is held down.
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        QListWidget::mouseMoveEvent(event);
        const QPoint at = event->position().toPoint();
        const QModelIndex line = indexAt(at);
        // hint_ must not be empty, as calling an empty std::function throws; custom_list_tab picks
        // this class only when it was given a hint.
        const std::optional<std::string> hint =
            line.isValid() && visualRect(line).contains(at) ? hint_(line.row()) : std::nullopt;
        if (!hint) {
            // The stored text is cleared too, or Qt's own delayed tooltip would bring the old
            // line's hint back.
            setToolTip(QString());
            QToolTip::hideText();
            return;
        }
        setToolTip(q(*hint));
        QToolTip::showText(event->globalPosition().toPoint(), toolTip(), viewport());
    }

private:
    line_hint hint_;
};

}  // namespace

QWidget* custom_list_tab(const char* tab_name, const char* list_name, const char* button_prefix, QListWidget*& list,
                         std::function<void(int button, int line)> act, line_hint hint) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(tab_name));
    list = hint ? new hinted_list(std::move(hint), page) : new QListWidget(page);
    list->setObjectName(QString::fromLatin1(list_name));
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"添加", "删除", "修改"};
    const char* suffixes[] = {"add", "delete", "modify"};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = button(captions[i], (std::string(button_prefix) + suffixes[i]).c_str(), page);
        // list is a reference to the caller's pointer, so the click handler captures this copy and
        // does not depend on that variable later.
        QListWidget* box = list;
        // currentRow() is read at the click and is -1 with no current line, which act must handle;
        // 删除 on the third line calls act(1, 2).
        QObject::connect(b, &QPushButton::clicked, page, [act, i, box] { act(i, box->currentRow()); });
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(list, 1);
    layout->addLayout(buttons);
    return page;
}

QTableView* zone_grid(const char* name, QWidget* parent) {
    auto* g = new QTableView(parent);
    g->setObjectName(QString::fromLatin1(name));
    // A view does not own its model; making the grid the model's parent deletes both together.
    g->setModel(new zone_grid_model(g));
    g->setToolTip(QString::fromUtf8("按右键弹出组号操作菜单"));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 10);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

void show_zone_grid(QTableView* grid, int rows, int columns, zone_cell cell) {
    // The cast is unchecked: the grid must come from zone_grid and keep its model.
    static_cast<zone_grid_model*>(grid->model())->show(rows, columns, std::move(cell));
}

int selected_zone_row(const QTableView* grid) {
    const QModelIndex current = grid->currentIndex();
    // The current index can stay valid after the selection is cleared, so both are checked. Row 0
    // is the header, hence grid row 3 is already data row 3 and a selected header gives 0.
    const bool selected = grid->selectionModel() && grid->selectionModel()->hasSelection();
    return current.isValid() && selected && current.row() >= 1 ? current.row() : 0;
}

}  // namespace extra_zone_ui

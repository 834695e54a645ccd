#pragma once
// The tab "纵向走势" of the trend analysis page: the chart-class tree with its commands, the issue
// range, and the chart itself with its scroll bars. Evaluation, layout and the commands over the
// chart system are the logic layer's (trend/vertical_chart_*.h); this is their window.
#include <QWidget>
#include <functional>

#include "store/paint/t_s_grid.h"
#include "store/ui/grid_painter.h"
#include "trend/ui/trend_tab.h"
#include "trend/vertical_chart_data.h"
#include "trend/vertical_chart_picks.h"

class QComboBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class vertical_chart_view;
class Tf_xhq_to_gl;
class QAction;

class vertical_chart_tab : public QWidget, public trend_tab {
    Q_OBJECT
public:
    explicit vertical_chart_tab(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void page_shown() override;
    void tab_shown() override;
    void draws_changed() override;
    void settings_loaded() override;
    void wheel_step(int direction) override;

    // The chart editor (edit mode 0 adds, 1 modifies) and the class editor; true on OK. Tests and
    // later dialogs may replace them.
    std::function<bool(QWidget* parent, int edit_mode, int chart_index, int class_index)> chart_editor;
    std::function<bool(QWidget* parent)> class_editor;

    // The tree of classes and charts again, keeping the node at the same absolute index selected.
    void fill_chart_tree();
    // Evaluates the shown chart and draws it.
    void refresh_chart();
    // Draws again without a new evaluation (scrolling, zoom, picks).
    void render_chart();

    // Auto-scroll: the timer steps the draws down (+1) or up (-1) while this tab shows.
    void set_auto_scroll(bool on, bool down, int interval_ms);

    // For the chart's mouse, menu and export (and tests).
    t_s_grid& grid() { return sized_grid(); }
    const vertical_chart_data& chart_data() const { return data_; }
    int chart_index() const { return chart_index_; }
    int cell_size() const { return cell_size_; }
    void set_cell_size(int size);

    // ---- The chart at work (vertical_chart_menu.cpp)
    // A mouse button let go over the picture: the highlighted draw, picks in "选号区", and on the
    // right button the popup menu pm_ver_zsd over the column below (popup false: only its state).
    void chart_released(QPoint at, Qt::MouseButton button, bool popup = true);

private:
    // The chart commands of "设置" and the tree's popup menu.
    void add_chart();
    void modify_chart();
    void delete_chart();
    void move_chart(int direction);
    void edit_classes();
    void save_class();
    void load_class();
    void delete_class();
    void move_class(int direction);
    void save_system();
    void load_system();
    void write_back();

    // The commands of pm_ver_zsd on the column under the last right click.
    void column_to_filter();
    void analyse_column();
    void show_column_code();
    void show_column_hint();
    enum class column_flag : uint8_t { omissions, polyline, omission_bars };
    void toggle_column_flag(column_flag flag);
    void add_forecast();
    void clear_forecast();
    // "导出数据至excel": every column of the chart, or only the menu column, as a workbook.
    void export_columns();

    void build_controls();
    QWidget* make_control_panel();
    QGroupBox* make_buttons_box();
    QGroupBox* make_range_box();
    QWidget* make_chart_panel();
    void build_menu();
    void build_chart_menu();
    // The entry of pm_ver_zsd (or one of its submenus) of that object name.
    QAction* chart_action(const char* name) const;
    void scroll_menu_changed();
    void distribution_to_filter(const titem_data_info& c);
    void show_selection_window(const vertical_pick& pick, QPoint global);
    // The chart column under the last right click; not found outside the chart columns.
    vertical_column_hit menu_column() const;
    // The menu column when it is an indicator; else "空列、分布图或列表图都不是指标!" and not found.
    vertical_column_hit indicator_menu_column() const;
    std::string chart_prefix() const;
    void refill_range();
    void range_changed();
    void tree_changed();
    void show_note_at(QPoint at);
    void timer_tick();
    void toggle_control_panel();
    // The chart and the class of the selected node; -1 where there is none.
    int selected_chart() const;
    int selected_class() const;
    bool may_edit() const;
    void select_absolute(int index);
    int absolute_index(QTreeWidgetItem* item) const;
    // The grid, created with its cells on first use: a tab that never draws holds no cells.
    t_s_grid& sized_grid();
    // The vertical scroll bar onto the first draw the last drawing showed.
    void follow_shown_rows();

    t_s_grid grid_;  // empty until sized_grid()
    grid_painter painter_;
    vertical_chart_data data_;
    int chart_index_ = -1;
    int cell_size_ = 20;
    int32_t chart_width_ = 0;  // all columns, in pixels
    bool scroll_down_ = true;

    QWidget* p_ver_zsd_control_ = nullptr;
    QTreeWidget* tv_grid_ = nullptr;
    QPlainTextEdit* m_ver_zsd_help_ = nullptr;
    QComboBox* cb_ver_zsd_from_ = nullptr;
    QComboBox* cb_ver_zsd_to_ = nullptr;
    QPushButton* p_ver_zsd_ifshow_ = nullptr;
    vertical_chart_view* view_ = nullptr;
    QScrollBar* sb_ver_zsd_v_ = nullptr;
    QScrollBar* sb_ver_zsd_h_ = nullptr;
    QMenu* pm_ver_zsd_set_ = nullptr;
    QTimer* t_ver_zsd_ = nullptr;
    QMenu* pm_ver_zsd_ = nullptr;
    QPoint vertical_menu_point_{-1, -1};
    Tf_xhq_to_gl* f_xhq_to_gl_ = nullptr;
};

#include "shell/ui/skins.h"

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace {

// The colours a skin is made of; every built-in skin is the one template in other colours. Each
// text colour keeps a contrast of at least 4.5 to 1 with the background it is drawn on.
struct skin_colours {
    const char* name;
    const char* window;  // window and dialog background, the status line and the tickers
    const char* text;
    const char* bar;  // menu bar, tab row, headers
    const char* bar_text;
    const char* accent;  // selected or hovered tab, highlighted menu entry, pressed button, selection
    const char* accent_text;
    const char* field;  // edits, lists, tables
    const char* border;
    const char* status;  // the latest draw and the first ticker
    const char* status_hover;
    const char* view;  // the data view and the second ticker
    const char* view_hover;
};

constexpr std::array<skin_colours, builtin_skin_count> store{{
    {"经典蓝", "#eef3fa", "#1b2a3a", "#3d6fb0", "#ffffff", "#f3b640", "#1b2a3a", "#ffffff", "#8aa6cc", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"银灰", "#f0f0f0", "#202020", "#6b7178", "#ffffff", "#5f6b77", "#ffffff", "#ffffff", "#a8acb0", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"墨绿", "#eef5ef", "#1d2e22", "#2f6b45", "#ffffff", "#8cc63f", "#1d2e22", "#ffffff", "#86b295", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"暗夜", "#2b2d31", "#e6e6e6", "#1c1d20", "#e6e6e6", "#2f62d0", "#ffffff", "#36383d", "#50535a", "#8fb8ff",
     "#ff8a80", "#ffc266", "#ff8ae6"},
    {"暖橙", "#fdf4ea", "#3a2414", "#b65c1a", "#ffffff", "#ffd27a", "#3a2414", "#ffffff", "#e0b48e", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"紫罗兰", "#f5f0fa", "#2d1f3a", "#6c4a9e", "#ffffff", "#c9a2f0", "#2d1f3a", "#ffffff", "#b39bcf", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"海洋", "#ecf7f9", "#10303a", "#16778a", "#ffffff", "#66d0e0", "#10303a", "#ffffff", "#84c2cf", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"咖啡", "#f4eee8", "#2f2119", "#6f4e37", "#ffffff", "#c8a27c", "#2f2119", "#fffaf5", "#b39a85", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
    {"樱桃红", "#fbf0f1", "#3a1418", "#b0303f", "#ffffff", "#f08c96", "#3a1418", "#ffffff", "#d59aa2", "#1c3fb0",
     "#c0161b", "#800000", "#a3168a"},
}};

// The colours of the four live labels: the latest draw and the first ticker, the data view and the
// second ticker, each also under the mouse. The plain look uses the program's own blue, red,
// maroon and magenta.
QString live_label_rules(const char* status, const char* status_hover, const char* view, const char* view_hover) {
    const QString rules = QStringLiteral(
        "hover_label#l_status2_info1, ticker_label#l_status_info1 { color: %1; }\n"
        "hover_label#l_status2_info1[hovered=\"true\"], ticker_label#l_status_info1[hovered=\"true\"] { color: %2; }\n"
        "hover_label#l_status2_info2, ticker_label#l_status_info2 { color: %3; }\n"
        "hover_label#l_status2_info2[hovered=\"true\"], ticker_label#l_status_info2[hovered=\"true\"] { color: %4; "
        "}\n");
    return rules.arg(QLatin1String(status), QLatin1String(status_hover), QLatin1String(view),
                     QLatin1String(view_hover));
}

// Disabled text, three parts text colour to two parts window colour: plainly weaker than the
// text, yet readable on the window and the fields of a dark skin as of a light one.
QString disabled_text(const skin_colours& c) {
    const QColor text(QLatin1String(c.text));
    const QColor window(QLatin1String(c.window));
    const auto mix = [](int t, int w) { return (3 * t + 2 * w) / 5; };
    return QColor(mix(text.red(), window.red()), mix(text.green(), window.green()), mix(text.blue(), window.blue()))
        .name();
}

QString build_style_sheet(const skin_colours& c) {
    QString qss = QStringLiteral(
        "QMainWindow, QDialog { background: %1; color: %2; }\n"
        "QWidget { color: %2; }\n"
        "QWidget:disabled { color: %9; }\n"
        "QMenuBar { background: %3; color: %4; }\n"
        "QMenuBar::item { background: transparent; padding: 3px 10px; }\n"
        "QMenuBar::item:selected { background: %5; color: %6; }\n"
        "QMenu { background: %7; color: %2; border: 1px solid %8; }\n"
        "QMenu::item { padding: 4px 24px 4px 24px; }\n"
        "QMenu::item:selected { background: %5; color: %6; }\n"
        "QMenu::item:disabled { color: %9; }\n"
        "QMenu::separator { height: 1px; background: %8; margin: 3px 6px; }\n"
        "QTabBar { background: %3; }\n"
        "QTabBar::tab { background: %3; color: %4; padding: 3px 14px; border: 1px solid %8; }\n"
        "QTabBar::tab:selected { background: %5; color: %6; }\n"
        // A tab under the pointer lifts to the window's colours with an outline of the accent: it
        // must not look like the selected tab, which the accent fills.
        "QTabBar::tab:hover:!selected { background: %1; color: %2; border-color: %5; }\n"
        "QStatusBar { background: %1; border-top: 1px solid %8; }\n"
        "QFrame#p_ad { background: %1; border: 1px solid %8; }\n"
        "QPushButton { background: %7; border: 1px solid %8; padding: 3px 12px; }\n"
        "QPushButton:hover { border-color: %5; }\n"
        "QPushButton:pressed { background: %5; color: %6; }\n"
        // Buttons of a symbol or two ("<<", "...") keep their narrow place: little padding.
        "QPushButton[compact=\"true\"] { padding: 1px 2px; }\n"
        // Tool buttons (a panel's show/hide toggle, the arrows of a number box) as plain buttons.
        "QToolButton { background: %7; border: 1px solid %8; }\n"
        "QToolButton:hover { border-color: %5; }\n"
        "QToolButton:pressed { background: %5; color: %6; }\n"
        "QLineEdit, QSpinBox, QComboBox, QPlainTextEdit, QTextEdit, QListView, QTreeView, QTableView {\n"
        "  background: %7; color: %2; border: 1px solid %8; selection-background-color: %5;\n"
        "  selection-color: %6; }\n"
        // A bordered combo or spin box is drawn by the sheet: its arrows need a place and a shape
        // of their own, or the style squeezes them and the text under them.
        "QComboBox { padding: 1px 2px 1px 3px; }\n"
        "QComboBox::drop-down { subcontrol-origin: border; subcontrol-position: top right; width: 16px; }\n"
        "QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 16px; }\n"
        "QSpinBox::up-button { subcontrol-position: top right; }\n"
        "QSpinBox::down-button { subcontrol-position: bottom right; }\n"
        "QHeaderView::section { background: %3; color: %4; border: 1px solid %8; padding: 2px 4px; }\n"
        // What the style would draw in its own light colours behind the sheet's text colour: the
        // pane behind a tab's page and the inside of a scroll area.
        "QTabWidget::pane { background: %1; border: 1px solid %8; }\n"
        "QScrollArea { background: %1; }\n"
        // The window colour behind a check box or a radio button is also the inside of its box, on
        // which the style draws the mark in the text colour: light on the style's white in 暗夜.
        "QCheckBox, QRadioButton { background: %1; }\n"
        // The style outlines an unticked box or circle in a shade of the window colour, which vanishes on a
        // dark window: the sheet draws it in the text colour, on the colour of the fields.
        "QCheckBox::indicator:unchecked { border: 1px solid %2; background: %7; }\n"
        "QRadioButton::indicator:unchecked { border: 1px solid %2; border-radius: 7px; background: %7; }\n"
        // A ticked circle too: the style's own ring, a shade of the window colour, is dark on the
        // dark skin's window. The sheet draws the ring and the dot in the text colour on the field.
        "QRadioButton::indicator:checked { border: 1px solid %2; border-radius: 7px;\n"
        "  background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 %2, stop: 0.45 %2,\n"
        "  stop: 0.5 %7, stop: 1 %7); }\n"
        "QGroupBox { border: 1px solid %8; margin-top: 8px; }\n"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; }\n"
        "ticker_label#l_status_info1, ticker_label#l_status_info2 { background: %1; }\n");
    return qss.arg(QLatin1String(c.window), QLatin1String(c.text), QLatin1String(c.bar), QLatin1String(c.bar_text),
                   QLatin1String(c.accent), QLatin1String(c.accent_text), QLatin1String(c.field),
                   QLatin1String(c.border), disabled_text(c)) +
           live_label_rules(c.status, c.status_hover, c.view, c.view_hover);
}

QString& active() {
    static QString sheet;
    return sheet;
}

struct live_labels {
    std::vector<QPointer<QWidget>> labels;
    bool plain = true;  // no skin yet: the labels wear the plain colours on their own
};

live_labels& live() {
    static live_labels l;
    return l;
}

void wear(QWidget* label, bool plain) { label->setStyleSheet(plain ? plain_style_sheet() : QString()); }

// The application's sheet; with `plain_labels` the live labels wear the plain colours themselves.
void apply(const QString& sheet, bool plain_labels) {
    active() = sheet;
    if (qApp) qApp->setStyleSheet(sheet);
    live().plain = plain_labels;
    for (const QPointer<QWidget>& label : live().labels)
        if (label) wear(label, plain_labels);
}

}  // namespace

int skin_count() { return builtin_skin_count; }

QString skin_name(int index) {
    if (index < 0 || index >= builtin_skin_count) return {};
    return QString::fromUtf8(store[static_cast<std::size_t>(index)].name);
}

QString skin_style_sheet(int index) {
    if (index < 0 || index >= builtin_skin_count) return {};
    return build_style_sheet(store[static_cast<std::size_t>(index)]);
}

QString plain_style_sheet() { return live_label_rules("blue", "red", "maroon", "magenta"); }

void activate_skin(int index) {
    const QString sheet = skin_style_sheet(index);
    if (sheet.isEmpty())
        deactivate_skin();
    else
        apply(sheet, false);
}

void deactivate_skin() { apply(QString(), true); }

void wear_live_colours(QWidget* label) {
    std::vector<QPointer<QWidget>>& labels = live().labels;
    std::erase_if(labels, [](const QPointer<QWidget>& l) { return l.isNull(); });
    labels.emplace_back(label);
    wear(label, live().plain);
}

QString active_style_sheet() { return active(); }

bool load_skin_file(const std::string& path) {
    try {
        const int64_t size = file_size(path);
        if (size < 0) throw io_error("皮肤文件不存在: " + path);
        if (static_cast<uint64_t>(size) > skin_file_limit) throw io_error("皮肤文件过大: " + path);
        // The file's own rules come after the plain colours of the live labels and may change them.
        apply(plain_style_sheet() + QString::fromUtf8(read_file_bytes(path)), false);
        return true;
    } catch (const std::exception& e) {
        show_message(e.what());
        return false;
    }
}

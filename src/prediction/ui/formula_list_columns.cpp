/*
 * Builds the column descriptions of two tables from little more than a list of headers: column i
 * shows text i of its row, and its colours depend only on whether i is 0. Both public functions go
 * through the same two templates and differ in row type, headers and the column that is
 * left-aligned. The order of the headers must therefore match the order of the texts in a row.
 */
#include "prediction/ui/formula_list_columns.h"

#include <QColor>
#include <QStringList>

#include "platform/ui/qt_text.h"

namespace {

// Column `index` of a row of texts; `centred` false keeps the grid's own left-aligned drawing.
template <class Row>
table_column<Row> formula_list_column(const QString& header, std::size_t index, bool centred) {
    return {header, [index, centred](const Row& row, int role) -> QVariant {
                switch (role) {
                // The index is not checked here, so a row needs at least as many texts as there
                // are headers.
                case Qt::DisplayRole: return q(row[index]);
                case Qt::TextAlignmentRole: return centred ? QVariant(static_cast<int>(Qt::AlignCenter)) : QVariant();
                case Qt::BackgroundRole: return index == 0 ? QColor(251, 232, 210) : QColor(206, 255, 255);
                case Qt::ForegroundRole: return index == 0 ? QColor(0, 0, 255) : QColor(Qt::black);
                default: return {};
                }
            }};
}

template <class Row>
std::vector<table_column<Row>> formula_list_columns(const QStringList& headers, int left_aligned) {
    std::vector<table_column<Row>> columns;
    // No column has index -1, so passing -1 centres them all; with 1 only the second column stays
    // left-aligned.
    for (int c = 0; c < headers.size(); ++c)
        columns.push_back(formula_list_column<Row>(headers[c], static_cast<std::size_t>(c), c != left_aligned));
    return columns;
}

}  // namespace

std::vector<table_column<plan_result_row>> plan_result_columns() {
    return formula_list_columns<plan_result_row>(
        {QStringLiteral("公式"), QStringLiteral("准确率"), QStringLiteral("计划数"), QStringLiteral("错误数"),
         QStringLiteral("剩余期数"), QStringLiteral("最大连错"), QStringLiteral("当前连错"), QStringLiteral("最大连对"),
         QStringLiteral("当前连对"), QStringLiteral("本期结果")},
        -1);
}

std::vector<table_column<plan_library_row>> plan_library_columns() {
    // A long formula keeps the grid's own left-aligned drawing.
    return formula_list_columns<plan_library_row>(
        {QStringLiteral("序号"), QStringLiteral("公式"), QString(), QStringLiteral("计划类型"),
         QStringLiteral("计划方式"), QStringLiteral("彩种"), QStringLiteral("号码个数"), QStringLiteral("计划周期"),
         QStringLiteral("历史统计信息")},
        1);
}

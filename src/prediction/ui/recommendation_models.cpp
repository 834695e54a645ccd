/*
 * Turns a plan's compound numbers and the draw history into finished texts, and supplies the
 * column functions through which a table model shows them. compound_history_rows does the
 * calculating and marks each line with a kind; compound_cell later only looks up the stored texts
 * and picks colours by that kind and the column. Painting a cell therefore never computes a
 * compound.
 */
#include "prediction/ui/recommendation_models.h"

#include <QColor>
#include <algorithm>
#include <array>

#include "platform/ui/qt_text.h"

namespace {

// The column indexes both the texts and the colours without a check, so it must be 0 to 3, in the
// order issue, draw, hits, numbers.
QVariant compound_cell(const compound_history_row& row, int column, int role) {
    using line = compound_history_row::line;
    switch (role) {
    case Qt::DisplayRole: {
        const QString* texts[] = {&row.issue, &row.draw, &row.hits, &row.numbers};
        return *texts[column];
    }
    case Qt::BackgroundRole:
        return row.kind == line::titles     ? QColor(251, 183, 166)
               : row.kind == line::forecast ? QColor(255, 162, 255)
                                            : QColor(Qt::white);
    case Qt::ForegroundRole: {
        static const QColor colours[] = {QColor(0, 0, 255), QColor(204, 102, 219), QColor(255, 0, 0),
                                         QColor(194, 75, 24)};
        return row.kind == line::titles ? QColor(Qt::black) : colours[column];
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter | Qt::AlignTop);
    default: return {};
    }
}

// The draw of row r: the main numbers, then " + " and the extra ones.
std::string compound_draw_text(const recommendation_context& ctx, int32_t r, bool two) {
    // A draw keeps its main numbers first and the extra ones straight after: with 6 main and 1
    // extra, the extra number is d[6]. The two counts together must stay within the 16 places.
    const std::array<int32_t, 16>& d = ctx.numbers[static_cast<std::size_t>(r)];
    std::vector<uint8_t> main;
    for (int j = 0; j < ctx.main_count; ++j) main.push_back(static_cast<uint8_t>(d[static_cast<std::size_t>(j)]));
    std::string text = plan_numbers_text(main, two);
    if (ctx.extra_count > 0) {
        std::vector<uint8_t> extra;
        for (int j = 0; j < ctx.extra_count; ++j)
            extra.push_back(static_cast<uint8_t>(d[static_cast<std::size_t>(ctx.main_count + j)]));
        text += " + " + plan_numbers_text(extra, two);
    }
    return text;
}

}  // namespace

std::vector<table_column<QString>> ticket_list_columns() {
    return {{QString(),
             [](const QString& line, int role) { return role == Qt::DisplayRole ? QVariant(line) : QVariant(); }}};
}

std::vector<table_column<compound_history_row>> compound_history_columns() {
    std::vector<table_column<compound_history_row>> columns;
    // c is captured by value because the functions outlive the loop; a reference would dangle.
    for (int c = 0; c < 4; ++c)
        columns.push_back(
            {QString(), [c](const compound_history_row& row, int role) { return compound_cell(row, c, role); }});
    return columns;
}

std::vector<compound_history_row> compound_history_rows(const recommendation_context& ctx, const tzntj_plan& plan,
                                                        int32_t first, int main_size, int extra_size, bool two) {
    // One row past the newest draw is the forecast. With 200 draws and first 196, rows 196 to 201
    // give six lines, seven with the titles. A first beyond last leaves the title line alone.
    const int32_t last = ctx.rows() + 1;
    std::vector<compound_history_row> rows;
    rows.reserve(static_cast<std::size_t>(std::max(0, last - first + 1) + 1));
    rows.push_back({compound_history_row::line::titles, QStringLiteral("期号"), QStringLiteral("开奖号码"),
                    QStringLiteral("中出"), QStringLiteral("推荐复式号码")});
    for (int32_t r = first; r <= last; ++r) {
        plan_compound_numbers c = plan_compound(ctx, plan, r, main_size, extra_size);
        // Sorted so that the numbers read in ascending order; the same sorted lists then go to
        // plan_hits.
        std::sort(c.main.begin(), c.main.end());
        std::sort(c.extra.begin(), c.extra.end());
        std::string numbers = plan_numbers_text(c.main, two);
        if (ctx.extra_count > 0) numbers += " ：" + plan_numbers_text(c.extra, two);
        compound_history_row row;
        row.numbers = q(numbers);
        // Only a drawn row has a result to compare with. The forecast row keeps its draw and hits
        // texts empty and gets the fixed issue text.
        if (r <= ctx.rows()) {
            const auto [hm, he] = plan_hits(ctx, r, c.main, c.extra);
            row.issue = QString::number(ctx.issues[static_cast<std::size_t>(r)]);
            row.draw = q(compound_draw_text(ctx, r, two));
            // With an extra zone the hits read like "4+1", without one just "4".
            row.hits = q(std::to_string(hm) + (ctx.extra_count > 0 ? "+" + std::to_string(he) : ""));
        } else {
            row.kind = compound_history_row::line::forecast;
            row.issue = q(not_drawn_issue_text);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

/*
 * Turns the window model's current page of bets into table cells that are computed when the view
 * asks for them. refill takes the page's headers and row count, while cell looks up the bet itself
 * in the global combo_list, so no bets are copied here.
 */
#include "combination/ui/bet_grid_model.h"

#include "combination/zh_model.h"
#include "store/combo_list.h"
#include "store/lottery_types.h"
#include "shell/ui/draw_grid_model.h"

bet_grid_model::bet_grid_model(const zh_model& window, QObject* parent)
    : value_table_model({}, parent), window_(window) {
    set_header_style(numbered_grid_header_style);
    refill();
}

QVariant bet_grid_model::cell(int row, int column, int role) const {
    if (role != Qt::DisplayRole) return numbered_grid_cell_style(column, role);
    // Bets are numbered from 1: with first_bet 10001, row 4 is bet 10005.
    const int32_t bet = window_.grid().first_bet + row;
    if (column == 0) return QStringLiteral("第%1条").arg(bet);
    // A writer may have lowered combo_count or let the rows go without showing the page again.
    if (bet > combo_count || bet > combo_list.rows()) return QString();
    const auto k = static_cast<std::size_t>(work_main_count);
    const auto c = static_cast<std::size_t>(column);
    const tcombo_row& bets = combo_list[bet];
    // With k = 6, columns 1 to 6 show bytes[0] to bytes[5], and column 7 shows bytes[6].
    if (c <= k) return QString::fromStdString(format_ball_number(bets.bytes[c - 1]));
    if (c == k + 1 && k < bets.bytes.size()) return QString::number(bets.bytes[k]);  // the hit count
    return QString();
}

// Has to run again when the window's page changes, since the headers and row count are taken only
// here.
void bet_grid_model::refill() {
    change_table([this] {
        const std::vector<std::string>& headers = window_.grid().headers;
        put_columns(indexed_columns(
            static_cast<int>(headers.size()),
            [&headers](int c) { return QString::fromStdString(headers[static_cast<std::size_t>(c)]); },
            [this](int row, int c, int role) { return cell(row, c, role); }));
        put_row_count(window_.grid().rows);
    });
}

/*
 * Builds the whole export in memory from the table's rows, then hands it to one atomic file write.
 */
#include "shell/draw_export.h"

#include "store/lottery_types.h"
#include "platform/files.h"

std::string draw_export_text(const t_s_dm& table, int number_count, bool lotto_style) {
    std::string out;
    // A size estimate to avoid regrowth: six numbers reserve 28 bytes a row, and longer rows still
    // fit because the string grows.
    out.reserve(static_cast<std::size_t>(table.record_count()) * (10 + 3 * static_cast<std::size_t>(number_count)));
    for (int32_t r = 1; r <= table.record_count(); ++r) {
        const auto& f = table.row(r).fields;
        out += std::to_string(f[0]);
        out += ' ';
        // Numbers start at field 1, after the issue; 3 and 12 become "03 12 " in lotto style,
        // "312" otherwise.
        for (int k = 1; k <= number_count; ++k) {
            if (lotto_style) {
                out += format_ball_number(f[static_cast<std::size_t>(k)]);
                out += ' ';
            } else {
                out += std::to_string(f[static_cast<std::size_t>(k)]);
            }
        }
        out += "\r\n";
    }
    return out;
}

void write_draw_export(const std::string& path, const t_s_dm& table, int number_count, bool lotto_style) {
    write_file_atomic(path, draw_export_text(table, number_count, lotto_style));
}

/*
 * Turns the text of a catalogue file into a display list of group headers and indicators, plus a
 * separate list of each. An indicator's display line carries its index in the indicator list and a
 * header's carries -1, so the lists have to be filled together, in one pass.
 */
#include "combination/loadzb_catalogue.h"

#include "platform/char_classes.h"
#include "platform/text_lines.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && is_blank_or_control(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank_or_control(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string loadzb_catalogue_file(int main_count, int extra_count) {
    return app_path("database/zhzbcollect_p" + std::to_string(main_count) + std::to_string(extra_count) + ".zbc");
}

std::string loadzb_catalogue_file() { return loadzb_catalogue_file(work_main_count, work_extra_count); }

loadzb_catalogue parse_loadzb_catalogue(std::string_view text) {
    loadzb_catalogue c;
    const std::vector<std::string> lines = split_lines(text, line_breaks::lf);
    for (const std::string_view whole_line : lines) {
        if (static_cast<int32_t>(c.lines.size()) >= loadzb_line_capacity) break;
        const std::string_view line = trimmed(whole_line);
        if (line.empty()) continue;
        // The mark counts anywhere in the line and what stands before it is dropped.
        if (const std::size_t mark = line.find("<<<"); mark != std::string_view::npos) {
            const std::string name(line.substr(mark + 3));
            c.lines.push_back({-1, name});
            c.groups.push_back(name);
            continue;
        }
        std::size_t blank = 0;
        while (blank < line.size() && !is_blank_or_control(line[blank])) ++blank;
        // A line without a blank is all formula, and its caption stays empty.
        loadzb_catalogue_entry e;
        if (blank < line.size()) {
            e.caption = std::string(line.substr(0, blank));
            e.formula = std::string(trimmed(line.substr(blank)));
        } else {
            e.formula = std::string(line);
        }
        // The size before push_back is the new entry's index, so the first indicator gets row 0.
        c.lines.push_back({static_cast<int32_t>(c.indicators.size()), e.caption});
        c.indicators.push_back(std::move(e));
    }
    return c;
}

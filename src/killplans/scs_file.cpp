/*
 * Reads and writes self-defined kill files as blocks of code, caption, lowest value, highest value
 * and formulas. Reading goes through the blocks in order, each overwriting the one before, and one
 * bad range gives up the whole file. Writing puts out the same order of lines, so the two
 * functions must change together.
 */
#include "killplans/scs_file.h"

#include <vector>

#include "killplans/plan_files.h"
#include "killplans/plan_lines.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "shell/text_numbers.h"

namespace {

std::optional<int32_t> scs_range_value(const std::string& line) {
    // Text that is no number and a number outside 0..scs_value_limit both come back as nothing, so
    // the caller needs one refusal for both.
    try {
        const int32_t v = text_to_int(trimmed(line));
        if (v < 0 || v > scs_value_limit) return std::nullopt;
        return v;
    } catch (const conversion_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<scs_plans> read_scs_file(const std::string& path) {
    const std::vector<std::string> lines = plan_text_lines(read_file_bytes(path));
    const auto refuse = [&] {
        show_message("自定义杀号文件" + path + "的取值范围有误（应为0至2000的整数，最低值不大于最高值），未载入。");
        return std::nullopt;
    };
    scs_plans scs;
    const std::size_t block = scs_block_lines;
    // An empty file still reads one block of empty lines, as reading past the end always did.
    for (std::size_t start = 0; start == 0 || start < lines.size(); start += block) {
        const auto line = [&](std::size_t i) { return start + i < lines.size() ? lines[start + i] : std::string(); };
        const auto from = scs_range_value(line(2));
        const auto to = scs_range_value(line(3));
        if (!from || !to || *from > *to) return refuse();
        scs.code = line(0);
        scs.caption = line(1);
        scs.from = *from;
        scs.to = *to;
        // Every slot is assigned, if only with an empty text, so no formula of an earlier block
        // remains.
        for (std::size_t i = 0; i < scs.plans.all().size(); ++i) scs.plans.all()[i] = line(4 + i);
    }
    return scs;
}

void write_scs_file(const std::string& path, const scs_plans& scs) {
    std::vector<std::string> lines{scs.code, scs.caption, std::to_string(scs.from), std::to_string(scs.to)};
    lines.insert(lines.end(), scs.plans.all().begin(), scs.plans.all().end());
    write_plan_lines(path, lines);
}

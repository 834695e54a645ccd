#include "killplans/kill_transfers.h"

#include <algorithm>

#include "platform/text_codec.h"

std::vector<int32_t> flagged_values(std::span<const int32_t> forecast, int lo, int hi) {
    std::vector<int32_t> out;
    for (int32_t v : forecast)
        if (v >= lo && v <= hi) out.push_back(v);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

kill_group_transfer number_group_transfer(std::span<const int32_t> forecast, int lo, int hi, bool fixed, bool tolerant,
                                          const std::string& tab_caption) {
    const std::vector<int32_t> numbers = flagged_values(forecast, lo, hi);
    kill_group_transfer t;
    // A group holds at most 49 numbers, which every main zone fits.
    const int count = std::min<int>(static_cast<int>(numbers.size()), tgroup_cond::max_numbers);
    for (int i = 0; i < count; ++i) t.condition.numbers[static_cast<std::size_t>(i)] = static_cast<uint8_t>(numbers[i]);
    t.condition.number_count = static_cast<uint8_t>(count);
    t.condition.tolerance = tolerant ? 1 : 0;
    t.condition.hit_counts.push_back(fixed ? count : 0);
    const std::string gap = fixed ? "  " : " ";
    t.line = "号码组: ";
    for (int i = 0; i < count; ++i) t.line += std::to_string(numbers[i]) + gap;
    t.line += std::string(";") + (fixed ? "出现个数: " : "出现个数:") + std::to_string(fixed ? count : 0) + gap;
    if (tolerant) t.line += "容错";
    t.message = "已将" + tab_caption + (fixed ? "的预测期定胆数据" : "的预测期杀号数据") +
                "转换成过滤条件，可在vava中的出号设置列表中查看。";
    return t;
}

namespace {

kill_indicator_transfer values_left_after_kills(std::span<const int32_t> forecast, int lo, int hi,
                                                const std::string& caption, const std::string& formula, bool tolerant,
                                                const char* what) {
    const std::vector<int32_t> killed = flagged_values(forecast, lo, hi);
    kill_indicator_transfer t;
    t.condition.caption = caption;
    t.condition.formula = formula;
    t.condition.tolerance = tolerant ? 1 : 0;
    t.line = caption + (tolerant ? " 容错" : "") + " 取值: ";
    for (int v = lo; v <= hi; ++v) {
        if (std::binary_search(killed.begin(), killed.end(), v)) continue;
        t.condition.values.push_back(v);
        t.line += std::to_string(v) + " ";
    }
    t.message = "已将" + caption + "预测期的" + what + "转换成过滤条件，可在vava中的自定义指标列表中查看。";
    return t;
}

}  // namespace

kill_indicator_transfer xtjs_transfer(std::span<const int32_t> forecast, int lo, int hi, const std::string& caption,
                                      const std::string& formula, bool tolerant) {
    return values_left_after_kills(forecast, lo, hi, caption, formula, tolerant, "荐杀数据");
}

kill_indicator_transfer selfsh_transfer(std::span<const int32_t> forecast, int from, int to, const std::string& caption,
                                        const std::string& code, bool tolerant) {
    return values_left_after_kills(forecast, from, to, caption, code, tolerant, "杀号数据");
}

std::vector<std::string> parse_formula_set(std::string_view gbk_bytes, int slots) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < gbk_bytes.size() && static_cast<int>(lines.size()) < slots) {
        std::size_t end = gbk_bytes.find('\n', at);
        if (end == std::string_view::npos) end = gbk_bytes.size();
        std::string_view line = gbk_bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(gbk_to_utf8(line));
        at = end + 1;
    }
    return lines;
}

std::string formula_set_bytes(std::span<const std::string> formulas) {
    std::string text;
    for (const std::string& f : formulas) text += f + "\r\n";
    return utf8_to_gbk(text);
}

std::string formula_set_target(const std::string& chosen) {
    return chosen.find(".txt") == std::string::npos ? chosen + ".txt" : chosen;
}

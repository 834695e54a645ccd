/*
 * Evaluates second-zone candidates on a private table whose last row is the test draw. The
 * constructor fills that row completely, so a condition can be compiled at once. Compiling
 * overwrites the second-zone fields, so the order is compile first, then put for each candidate,
 * then value_of.
 */
#include "combination/extra_zone_context.h"

#include "platform/errors.h"

extra_zone_context::extra_zone_context(const t_s_dm& draws, int32_t issue, int k, int m)
    : context_(draws, k, drawn_rows(draws)), k_(k), m_(m) {
    if (k < 0 || m < 1 || k + m > 50) throw range_error("副区号码个数超出范围");
    auto& test = context_.draws().row(context_.placeholder_row()).fields;
    test[0] = issue;
    put_mains();
    put_newest_draw();
}

void extra_zone_context::put_mains() {
    auto& test = context_.draws().row(context_.placeholder_row()).fields;
    for (int p = 1; p <= k_; ++p) test[static_cast<std::size_t>(p)] = p;
}

compile_result extra_zone_context::compile(const tselfzb& list) {
    put_newest_draw();
    compile_result r = compile_indicator_list(list, context_);
    put_mains();
    return r;
}

void extra_zone_context::put(std::span<const uint8_t> extra) {
    auto& test = context_.draws().row(context_.placeholder_row()).fields;
    for (int j = 0; j < m_ && j < static_cast<int>(extra.size()); ++j)
        test[static_cast<std::size_t>(k_ + 1 + j)] = extra[static_cast<std::size_t>(j)];
}

void extra_zone_context::put_newest_draw() {
    uint8_t extra[8]{};
    const int32_t newest = history_rows();
    for (int j = 0; j < m_; ++j) {
        // Position j falls back to j + 1 when there is no draw or the stored value does not fit a
        // byte; with m = 2 an empty history gives 1 and 2.
        const int32_t v = newest >= 1 ? field(newest, k_ + 1 + j) : j + 1;
        extra[j] = static_cast<uint8_t>(v >= 0 && v <= 255 ? v : j + 1);
    }
    put({extra, static_cast<std::size_t>(m_)});
}

int32_t extra_zone_context::field(int32_t r, int i) const {
    return context_.draws().row(r).fields[static_cast<std::size_t>(i)];
}

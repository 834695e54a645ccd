/*
 * Generates indicator lines as text, without evaluating the codes it combines. derive_regular and
 * derive_combinations first cut the source lines into caption and code through sources_of;
 * derive_number_groups needs no sources and shuffles a zone of numbers. The two random methods
 * check their limits first and return a refusal text with no lines when one fails. They draw from
 * the caller's generator, so its state decides the result and moves on with each call.
 */
#include "prediction/indicator_derivation.h"

#include <algorithm>
#include <numeric>

#include "trend/indicator_combination.h"

namespace {

struct derivation_source {
    std::string caption, code;
};

// Only the first gap splits: "sum  a + b" gives the caption "sum" and the code "a + b". A bare
// code serves as both, and a blank line gives two empty strings.
derivation_source split_source(const std::string& line) {
    const std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    // With the end trimmed, a gap found below is sure to have text after it, so the second search
    // there cannot fail.
    const std::string t = line.substr(b, line.find_last_not_of(" \t") - b + 1);
    const std::size_t gap = t.find_first_of(" \t");
    if (gap == std::string::npos) return {t, t};
    return {t.substr(0, gap), t.substr(t.find_first_not_of(" \t", gap))};
}

std::vector<derivation_source> sources_of(const std::vector<std::string>& lines) {
    std::vector<derivation_source> out;
    for (const std::string& l : lines) {
        derivation_source s = split_source(l);
        // Drops blank lines, so the number of sources can be smaller than the number of lines.
        if (!s.code.empty()) out.push_back(std::move(s));
    }
    return out;
}

// Draws from 0 to n - 1, both included; n must be at least 1.
int32_t uniform_below(std::mt19937_64& random, int32_t n) {
    return std::uniform_int_distribution<int32_t>(0, n - 1)(random);
}

}  // namespace

std::vector<std::string> derive_regular(const std::vector<std::string>& sources, const regular_derivation& d) {
    const std::string& n = d.omission_draws;
    std::vector<std::string> out;
    for (const derivation_source& s : sources_of(sources)) {
        const std::string& c = s.caption;
        const std::string& x = s.code;
        // The position here is the index into d.ticked, so the two orders must stay the same. The
        // whole list is built for each source and filtered afterwards. Code a with omission draws
        // 30 gives "zf(ylz_limit(a,30))" in the third place.
        const std::array<std::pair<std::string, std::string>, derivation_wrapper_count> made{{
            {c + "的振幅", "zf(" + x + ")"},
            {c + "的" + n + "期遗漏", "ylz_limit(" + x + "," + n + ")"},
            {c + "的" + n + "期遗漏振幅", "zf(ylz_limit(" + x + "," + n + "))"},
            {c + "的振幅的" + n + "期遗漏", "ylz_limit(zf(" + x + ")," + n + ")"},
            {c + "的尾数", x + "%10"},
            {c + "的振幅尾数", "zf(" + x + ")%10"},
            {c + "的" + n + "期遗漏的尾数", "ylz_limit(" + x + "," + n + ")%10"},
            {c + "的" + n + "期遗漏振幅的尾数", "zf(ylz_limit(" + x + "," + n + "))%10"},
            {c + "的振幅的" + n + "期遗漏的尾数", "ylz_limit(zf(" + x + ")," + n + ")%10"},
            {c + "的尾数振幅", "zf(" + x + "%10)"},
            {c + "的尾数的" + n + "期遗漏", "ylz_limit(" + x + "%10," + n + ")"},
            {c + "的尾数的" + n + "期遗漏振幅", "zf(ylz_limit(" + x + "%10," + n + "))"},
            {c + "的尾数振幅的" + n + "期遗漏", "ylz_limit(zf(" + x + "%10)," + n + ")"},
            {"拼凑指标:" + c, d.code_front + x + d.code_after},
        }};
        // Lines come out source by source and, within a source, in wrapper order.
        for (int i = 0; i < derivation_wrapper_count; ++i)
            if (d.ticked[static_cast<std::size_t>(i)])
                out.push_back(made[static_cast<std::size_t>(i)].first + "    " +
                              made[static_cast<std::size_t>(i)].second);
    }
    return out;
}

derivation_outcome derive_combinations(const std::vector<std::string>& sources, const combination_derivation& d,
                                       std::mt19937_64& random) {
    derivation_outcome o;
    const std::vector<derivation_source> from = sources_of(sources);
    // Checked before the number of sources, so 60 of 10 sources gets the message about the limit
    // of 50.
    if (d.k > combination_most_sources) {
        o.refusal = combination_above_limit_text;
        return o;
    }
    // Also keeps the drawing loop below finite: with more wanted than available it could not find
    // enough different sources.
    if (d.k < 1 || static_cast<std::size_t>(d.k) > from.size()) {
        o.refusal = combination_too_many_text;
        return o;
    }
    const auto& names = combination_features;
    for (int32_t g = 0; g < d.count; ++g) {
        std::vector<int32_t> drawn;
        // Draws again on a repeat, so a line holds k different positions, in the order drawn. Two
        // equal source lines still count as two.
        while (static_cast<int32_t>(drawn.size()) < d.k) {
            const int32_t i = uniform_below(random, static_cast<int32_t>(from.size()));
            if (std::find(drawn.begin(), drawn.end(), i) == drawn.end()) drawn.push_back(i);
        }
        // A given feature is brought into 0..29, the same range the random one is drawn from.
        const int32_t f = d.feature ? std::clamp<int32_t>(*d.feature, 0, 29) : uniform_below(random, 30);
        std::string codes, captions;
        for (const int32_t i : drawn) {
            std::string x = from[static_cast<std::size_t>(i)].code;
            std::string c = from[static_cast<std::size_t>(i)].caption;
            if (d.tails) {
                // The brackets make the remainder apply to the whole code: a+b becomes (a+b)%10.
                x = "(" + x + ")%10";
                c += "的尾";
            }
            codes += x + ",";
            captions += c + ",";
        }
        // Only the captions lose their last comma. The codes keep theirs because the feature
        // number follows it: "a,b," and 3 give "combine(a,b,3)".
        captions.pop_back();
        o.lines.push_back(captions + "的组合的" + names[static_cast<std::size_t>(f)] + "    combine(" + codes +
                          std::to_string(f) + ")");
    }
    return o;
}

derivation_outcome derive_number_groups(int32_t count, int32_t lo, int32_t hi, int32_t zone_min, int32_t zone_max,
                                        std::mt19937_64& random) {
    derivation_outcome o;
    if (lo > hi) {
        o.refusal = number_group_order_text;
        return o;
    }
    // A lower limit below 1 gets the same message as too many numbers. Past both checks the zone
    // holds at least one number and at least hi of them.
    if (lo < 1 || hi > zone_max - zone_min + 1) {
        o.refusal = number_group_count_text;
        return o;
    }
    std::vector<int32_t> perm(static_cast<std::size_t>(zone_max - zone_min + 1));
    std::iota(perm.begin(), perm.end(), zone_min);
    for (int32_t r = 0; r < count; ++r) {
        // Both limits can occur: lo 3 and hi 5 draw 0, 1 or 2 on top of 3.
        const int32_t n = lo + uniform_below(random, hi - lo + 1);
        // The shuffle goes on from the order the previous line left.
        for (std::size_t v = 1; v < perm.size(); ++v)
            std::swap(perm[v], perm[static_cast<std::size_t>(uniform_below(random, static_cast<int32_t>(v) + 1))]);
        // Takes the first n places of the permutation, so the numbers differ without a check. With
        // 7,2,9 in front and n = 3 the line is "e_hmzh(0,7,2,9)".
        std::string line = "e_hmzh(0";
        for (int32_t t = 0; t < n; ++t) line += "," + std::to_string(perm[static_cast<std::size_t>(t)]);
        o.lines.push_back(line + ")");
    }
    return o;
}

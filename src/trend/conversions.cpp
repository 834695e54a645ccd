/*
 * Converts a series of indicator values into recency ranks, repeats that on its own result to form
 * the columns of a conversion_table, and predicts from runs in those columns which raw values the
 * next draw will not take. reverse_conversion leads a value of column k back to a raw value, which
 * predict_kills needs to turn a predicted column value into a killed raw one. run_kills does this
 * for the last shown draws in parallel and then scores each prediction against the draw that
 * followed.
 */
#include "trend/conversions.h"

#include <algorithm>

#include "platform/errors.h"
#include "store/t_s_dm.h"
#include "store/evaluation_job.h"

namespace {

// Values of conversions reach at most the number of distinct values, 1001; the maps are sized with room.
constexpr int32_t conversion_map_size = 2048;

// A Fenwick tree over draw positions: which positions are the latest occurrence of their value.
class latest_marks {
public:
    explicit latest_marks(int32_t n) : tree_(static_cast<std::size_t>(n) + 1, 0) {}
    // Positions are 0-based but the tree starts at index 1: at index 0 the term i & -i is 0 and
    // the loop would not advance.
    void add(int32_t pos, int32_t delta) {
        for (int32_t i = pos + 1; i < static_cast<int32_t>(tree_.size()); i += i & -i)
            tree_[static_cast<std::size_t>(i)] += delta;
    }
    // Marks at positions 0..pos.
    int32_t up_to(int32_t pos) const {
        int32_t sum = 0;
        for (int32_t i = pos + 1; i > 0; i -= i & -i) sum += tree_[static_cast<std::size_t>(i)];
        return sum;
    }

private:
    std::vector<int32_t> tree_;
};

}  // namespace

// An empty text means the values can be converted; the first value out of range decides the
// message.
std::string conversion_refusal(std::span<const int32_t> values) {
    for (const int32_t v : values) {
        if (v > conversion_value_max) return "转换指标最大取值是1000,该指标范围太大,不适合转换";
        if (v < 0) return "转换指标最小取值是0,该指标有负值,不适合转换";
    }
    return {};
}

// Each value becomes the number of distinct values seen since its last occurrence, or the number
// seen so far when it is new. 5 3 5 5 7 3 gives 0 1 1 0 2 2: the last 3 has 5 and 7 after the
// earlier 3. The tree holds one mark per distinct value, at its latest position, so distinct minus
// the marks up to the previous occurrence is that count.
std::vector<int32_t> convert_series(std::span<const int32_t> values) {
    const int32_t n = static_cast<int32_t>(values.size());
    std::vector<int32_t> out(values.size(), 0);
    std::vector<int32_t> last(conversion_map_size, -1);
    latest_marks marks(n);
    int32_t distinct = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = values[static_cast<std::size_t>(i)];
        if (v < 0 || v >= conversion_map_size) throw range_error("转换值超出范围：" + std::to_string(v));
        int32_t& previous = last[static_cast<std::size_t>(v)];
        // Distinct values after the last equal draw: the values whose latest draw lies after it.
        out[static_cast<std::size_t>(i)] = previous < 0 ? distinct : distinct - marks.up_to(previous);
        if (previous < 0)
            ++distinct;
        else
            marks.add(previous, -1);
        // The mark moves only after the result is taken; set earlier, the value would count
        // itself.
        marks.add(i, 1);
        previous = i;
    }
    return out;
}

// Column 0 is the raw series and column k the conversion of column k - 1. The refusal test bounds
// the raw values, and ranks cannot exceed the number of distinct values, so later columns stay
// inside the map as well.
conversion_table::conversion_table(std::span<const int32_t> values, int32_t depth) {
    if (const std::string refused = conversion_refusal(values); !refused.empty()) throw range_error(refused);
    draws_ = static_cast<int32_t>(values.size());
    columns_.reserve(static_cast<std::size_t>(depth) + 1);
    columns_.emplace_back(values.begin(), values.end());
    for (int32_t k = 1; k <= depth; ++k) columns_.push_back(convert_series(columns_.back()));
}

// Tabulates, for depths 0 to depth, what each raw value would become if it were drawn right after
// draw last. With raw draws 5 3 5 and last 2, a 5 becomes 0, a 3 becomes 1 and any other value 2,
// so value 2 at depth 1 leads back to raw 0, the smallest of them.
reverse_conversion::reverse_conversion(const conversion_table& table, int32_t last, int32_t depth) {
    depth = std::clamp(depth, 0, table.depth());
    last = std::min(last, table.draws() - 1);
    // f(x): the chain value of a raw x at the current depth.
    std::vector<int32_t> f(conversion_value_max + 1);
    for (int32_t x = 0; x <= conversion_value_max; ++x) f[static_cast<std::size_t>(x)] = x;
    std::vector<int32_t> rank(conversion_map_size);
    const auto take_smallest = [&] {
        std::vector<int32_t> smallest(conversion_map_size, -1);
        // Runs downwards so that the smallest raw value is written last and wins.
        for (int32_t x = conversion_value_max; x >= 0; --x)
            smallest[static_cast<std::size_t>(f[static_cast<std::size_t>(x)])] = x;
        smallest_raw_.push_back(std::move(smallest));
    };
    take_smallest();
    for (int32_t k = 1; k <= depth; ++k) {
        // The conversion of a value appended after `last` to column k - 1: its recency rank among
        // the distinct values, or their number when it never occurred.
        std::fill(rank.begin(), rank.end(), -1);
        int32_t distinct = 0;
        const std::vector<int32_t>& column = table.column(k - 1);
        // Going back from last, the first meeting with a value is its latest occurrence, so the
        // ranks come out in order of recency.
        for (int32_t i = last; i >= 0; --i) {
            int32_t& r = rank[static_cast<std::size_t>(column[static_cast<std::size_t>(i)])];
            if (r < 0) r = distinct++;
        }
        for (int32_t& y : f) {
            const int32_t r = rank[static_cast<std::size_t>(y)];
            y = r < 0 ? distinct : r;
        }
        take_smallest();
    }
}

// Nothing for a depth that was not built, for a value outside the map and for one that no raw
// value leads to.
std::optional<int32_t> reverse_conversion::raw_of(int32_t k, int32_t c) const {
    if (k < 0 || k >= static_cast<int32_t>(smallest_raw_.size()) || c < 0 || c >= conversion_map_size)
        return std::nullopt;
    const int32_t x = smallest_raw_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
    if (x < 0) return std::nullopt;
    return x;
}

std::string correspondence_list(const conversion_table& table, int32_t k, int32_t last) {
    if (table.draws() == 0) return {};
    const std::vector<int32_t>& column = table.column(k);
    const auto [lo, hi] = std::minmax_element(column.begin(), column.end());
    const int32_t from = k == 0 ? *lo : 0;
    // A converted column starts with 0 and has no negative value, so for k above 0 the lowest
    // value is 0 and this is the highest one.
    const int32_t to = k == 0 ? *hi : *hi - *lo;
    const reverse_conversion reverse(table, last, k);
    std::string list;
    for (int32_t c = from; c <= to; ++c)
        if (const auto x = reverse.raw_of(k, c)) list += std::to_string(c) + "（" + std::to_string(*x) + "）  ";
    return list;
}

std::string kill_settings_refusal(const kill_settings& s) {
    if (s.low < 0 || s.low > conversion_depth || s.high < 0 || s.high > conversion_depth)
        return "转换表使用范围必须在0到200之间";
    // The limits apply only to a rule that is switched on. A low above high is not refused here;
    // predict_kills then returns no kills.
    if ((s.repeat && (s.repeat_at < 1 || s.repeat_at > 20)) || (s.steps && (s.steps_at < 1 || s.steps_at > 20)))
        return "重复次数和等距次数必须在1到20之间";
    return {};
}

bool kill_prediction::kills(int32_t value) const {
    // The empty test covers a prediction that was never filled, which kills nothing.
    if (value < 0 || value > conversion_value_max || absolute_count.empty()) return false;
    return absolute_count[static_cast<std::size_t>(value)] > 0 || ordinary_count[static_cast<std::size_t>(value)] > 0;
}

std::string kill_prediction::kill_text() const {
    const auto list = [](const std::vector<int32_t>& counts) {
        std::string text;
        for (std::size_t v = 0; v < counts.size(); ++v)
            if (counts[v] > 0) text += std::to_string(v) + "<" + std::to_string(counts[v]) + ">，";
        return text;
    };
    return "绝杀：" + list(absolute_count) + "普杀：" + list(ordinary_count);
}

std::string kill_prediction::positions_text() const {
    const auto list = [this](uint8_t kind) {
        std::string text;
        for (std::size_t k = 0; k < position.size(); ++k)
            if (position[k] == kind) text += std::to_string(k) + ",";
        return text;
    };
    return "绝杀位置：" + list(1) + "普杀位置：" + list(2);
}

// Predicts from draws 0 to p what draw p + 1 will not be. lo1 and hi1 bound the values the
// equal-step rule may predict.
kill_prediction predict_kills(const conversion_table& table, int32_t p, const kill_settings& s, int32_t lo1,
                              int32_t hi1) {
    kill_prediction out;
    out.absolute_count.assign(conversion_value_max + 1, 0);
    out.ordinary_count.assign(conversion_value_max + 1, 0);
    out.position.assign(conversion_depth + 1, 0);
    if (p < 0 || p >= table.draws() || s.low > s.high) return out;
    const int32_t high = std::min(s.high, table.depth());
    const reverse_conversion reverse(table, p, high);
    const auto kill = [&](int32_t k, int32_t c, bool absolute) {
        const auto x = reverse.raw_of(k, c);
        if (!x) return;  // a conversion value without a raw value kills nothing
        (absolute ? out.absolute_count : out.ordinary_count)[static_cast<std::size_t>(*x)] += 1;
        // Holds one kind per column, so a later kill in the same column replaces it, while the
        // counts keep both.
        out.position[static_cast<std::size_t>(k)] = absolute ? 1 : 2;
    };
    for (int32_t k = s.low; k <= high; ++k) {
        const std::vector<int32_t>& col = table.column(k);
        const int32_t v = col[static_cast<std::size_t>(p)];
        if (s.repeat) {
            int32_t run = 0;
            // Counting stops one past repeat_at, enough to tell the two kinds apart: with
            // repeat_at 2, an ending of 4 7 7 is an ordinary kill of 7 and 7 7 7 an absolute one.
            for (int32_t i = p; i >= 0 && run <= s.repeat_at && col[static_cast<std::size_t>(i)] == v; --i) ++run;
            if (run >= s.repeat_at) kill(k, v, run > s.repeat_at);
        }
        if (s.steps && p > 0) {
            // An ending of 2 4 6 has step 2 and run 2, so steps_at 2 makes 8 an ordinary kill if
            // it lies within lo1..hi1; with unit_steps_only a step of 2 does not count.
            const int32_t step = v - col[static_cast<std::size_t>(p - 1)];
            int32_t run = 1;
            for (int32_t i = p - 1; i > 0 && run <= s.steps_at; --i) {
                if (col[static_cast<std::size_t>(i)] - col[static_cast<std::size_t>(i - 1)] != step) break;
                ++run;
            }
            const int32_t predicted = v + step;
            if (predicted >= lo1 && predicted <= hi1 && run >= s.steps_at &&
                (!s.unit_steps_only || step == 1 || step == -1))
                kill(k, predicted, run > s.steps_at);
        }
    }
    return out;
}

// False when the job did not finish; out then has predictions but no score.
bool run_kills(const conversion_table& table, int32_t shown, const kill_settings& s, int threads, job_control* control,
               kill_run& out) {
    out = kill_run{};
    shown = std::clamp(shown, 0, table.draws());
    if (shown == 0) return true;  // no draws: an empty result
    // These limits form an empty range, so a table without column 1 gets no equal-step kills.
    int32_t lo1 = 0, hi1 = -1;
    if (table.depth() >= 1) {
        const auto [lo, hi] = std::minmax_element(table.column(1).begin(), table.column(1).end());
        lo1 = *lo;
        hi1 = *hi;
    }
    out.first = table.draws() - shown;
    // Sized before the job, so that workers fill slots by index without resizing the vector.
    out.predictions.resize(static_cast<std::size_t>(shown));
    if (control) control->set_total(shown);
    // The predictions read the conversion table alone (made from the indicator's values before the
    // job): the workers need no draws, so they copy none.
    const t_s_dm no_draws;
    const bool finished = run_job_ranges(
        no_draws, shown, threads,
        [&](t_s_dm&, int32_t begin, int32_t end) {
            for (int32_t j = begin; j < end; ++j) {
                if (control && control->cancelled()) return;
                out.predictions[static_cast<std::size_t>(j)] = predict_kills(table, out.first + j, s, lo1, hi1);
                if (control) control->advance(1);
            }
        },
        control);
    if (!finished) return false;
    out.correct.assign(static_cast<std::size_t>(shown), false);
    // A row is right when its raw value was not killed by the prediction of the draw before. The
    // last prediction has no draw to be judged by. With 10 shown and 7 right the accuracy is (7 +
    // 1) * 100 / 10 = 80.
    for (int32_t j = 1; j < shown; ++j) {
        const bool right = !out.predictions[static_cast<std::size_t>(j - 1)].kills(table.at(0, out.first + j));
        out.correct[static_cast<std::size_t>(j)] = right;
        out.correct_count += right ? 1 : 0;
    }
    // The first shown draw has no kills before it and counts as a right row, as the figure has
    // always been given: (c + 1) x 100 div N.
    out.accuracy = (out.correct_count + 1) * 100 / shown;
    return true;
}

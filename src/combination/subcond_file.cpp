/*
 * Turns the state of the two second-zone pages into fixed-size records and back, and reads and
 * writes pairs as text. A page's conditions sit at fixed record positions, followed by the total
 * tolerance and then the custom indicators, whose long formulas run over several records. Writing
 * gathers subcond_record values and passes them through file_bytes to the encoder. Reading goes
 * through records_of first, which checks sizes and counts, and then fills a separate content
 * object, so an exception leaves the caller's page alone. The positions used by the writers and
 * readers must stay in step.
 */
#include "combination/subcond_file.h"

#include <cmath>
#include <cstring>

#include "combination/decimal_tenths.h"
#include "store/lottery_types.h"
#include "platform/checked_int.h"
#include "platform/errors.h"
#include "platform/le_bytes.h"
#include "platform/text_codec.h"
#include "shell/text_numbers.h"

namespace {

// Byte offsets in a packed record, many of them not multiples of four, so fields are reached
// bytewise and not through a struct. The values take 615 up to 8619, room for 2001 four-byte
// integers, and the tolerance at 8639 ends the record at 8643.
constexpr std::size_t at_chunk = 0, at_caption = 201, at_more = 402, at_custom_count = 407, at_on = 411,
                      at_choice = 419, at_to = 423, at_values = 615, at_value_count = 8619, at_low = 8623,
                      at_high = 8631, at_tolerance = 8639;
// 200 text bytes and a closing zero.
constexpr std::size_t text_field = 201;

// Writes no terminator: the target must already be zeroed, as the encoder's buffer is. Longer text
// is cut at 200 bytes.
void put_text(uint8_t* p, const std::string& gbk) { std::memcpy(p, gbk.data(), std::min(gbk.size(), text_field - 1)); }
std::string get_text(const uint8_t* p) {
    // The length limit keeps the scan inside the field when a file has no zero byte there.
    std::size_t n = 0;
    while (n < text_field && p[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(p), n);
}
void put_double(uint8_t* p, double v) {
    uint64_t u = 0;
    // Copies the bit pattern; the shifts then fix the byte order whatever the machine's own order
    // is.
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}
double get_double(const uint8_t* p) {
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(p[i]) << (8 * i);
    double v = 0;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// A ticked record, with -1 for true. Values past value_count stay 0.
subcond_record with_values(const value_list& values, bool tolerance) {
    subcond_record r;
    r.on = -1;
    std::copy(values.begin(), values.end(), r.values.begin());
    r.value_count = values.size();
    r.tolerance = tolerance ? -1 : 0;
    return r;
}

void append(std::string& out, const subcond_record& r) {
    const auto bytes = encode_subcond_record(r);
    out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The custom-indicator records of a list; the first one always, holding the count.
void append_customs(std::string& out, const tselfzb& customs) {
    std::vector<subcond_record> records;
    for (int32_t i = 1; i <= customs.count; ++i) {
        const tselfzbnode& e = customs[i];
        std::string formula = utf8_to_gbk(e.formula);
        // A formula of 450 GBK bytes becomes chunks of 200, 200 and 50; one of exactly 200 stays
        // in a single record. A cut may fall inside a two-byte character, so chunks must be joined
        // before they are decoded.
        while (formula.size() > formula_chunk_bytes) {
            subcond_record part;
            part.chunk = formula.substr(0, formula_chunk_bytes);
            part.more = 1;
            records.push_back(std::move(part));
            formula.erase(0, formula_chunk_bytes);
        }
        // Only the final record of an indicator carries its values, tolerance and caption; the
        // reader takes them from there.
        subcond_record last = with_values(e.values, e.tolerance >= 1);
        // Undoes the tick that with_values sets, as custom records are written with on at 0.
        last.on = 0;
        last.chunk = formula;
        last.caption = utf8_to_gbk(gbk_cut(e.caption, text_field - 1));
        records.push_back(std::move(last));
    }
    // An empty list still writes one blank record, because records_of demands a record after the
    // fixed ones.
    if (records.empty()) records.emplace_back();
    // Counts records, not indicators: one formula in three chunks and one in a single chunk give
    // 4.
    records.front().custom_count = static_cast<int32_t>(customs.count == 0 ? 0 : records.size());
    for (const subcond_record& r : records) append(out, r);
}

// The page's records, the total tolerance (its bounds always written) and the custom indicators.
std::string file_bytes(const std::vector<subcond_record>& fixed, const total_tolerance_row& tolerance,
                       const tselfzb& customs) {
    subcond_record total;
    total.on = tolerance.on ? -1 : 0;
    // The lower bound shares the field that a choice condition uses for its choice. Both texts are
    // converted even when the total is unticked.
    total.choice_or_from = text_to_int(trimmed(tolerance.from));
    total.to = text_to_int(trimmed(tolerance.to));
    std::string out;
    for (const subcond_record& r : fixed) append(out, r);
    append(out, total);
    append_customs(out, customs);
    return out;
}

[[noreturn]] void damaged(const std::string& path, const std::string& why) {
    throw io_error("条件文件已损坏（" + why + "）：" + path);
}

// The file's records, checked for size and value counts.
std::vector<subcond_record> records_of(std::string_view bytes, int fixed, const std::string& path) {
    if (bytes.size() % subcond_record_size != 0) damaged(path, "文件长度不是记录长度的整数倍");
    const std::size_t n = bytes.size() / subcond_record_size;
    // The extra one is the first custom record, which customs_of reads without a check of its own.
    if (n < static_cast<std::size_t>(fixed) + 1) damaged(path, "记录数不足");
    std::vector<subcond_record> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + i * subcond_record_size;
        // The raw count is tested here because decode_subcond_record clamps it, which would hide a
        // damaged value.
        const int32_t count = get_le_i32(p + at_value_count);
        if (count < 0 || count > value_list::max_values) damaged(path, "取值个数超出范围");
        out.push_back(decode_subcond_record(p));
    }
    return out;
}

value_list values_of(const subcond_record& r) {
    value_list v;
    // Relies on value_count lying within the array, which decoding ensures.
    v.assign(std::span<const int32_t>(r.values.data(), static_cast<std::size_t>(r.value_count)));
    return v;
}

std::vector<tselfzbnode> customs_of(const std::vector<subcond_record>& records, int fixed, const std::string& path) {
    const subcond_record& first = records[static_cast<std::size_t>(fixed)];
    const int64_t n = first.custom_count;
    // The count may cover at most the records from the first custom one to the end, so the loop
    // below cannot run past the vector.
    if (n < 0 || n > static_cast<int64_t>(records.size()) - fixed) damaged(path, "自定义指标的记录数超出文件");
    std::vector<tselfzbnode> out;
    std::string formula;
    for (int64_t i = 0; i < n; ++i) {
        const subcond_record& r = records[static_cast<std::size_t>(fixed + i)];
        // Raw GBK bytes are collected until a record with more at 0 ends the formula; only then is
        // the whole text converted.
        formula += r.chunk;
        if (r.more != 0) continue;
        if (out.size() >= static_cast<std::size_t>(tselfzb::capacity)) damaged(path, "自定义指标超过2000个");
        tselfzbnode e;
        e.formula = gbk_to_utf8(formula);
        e.caption = gbk_to_utf8(r.caption);
        e.values = values_of(r);
        e.tolerance = r.tolerance != 0 ? 1 : 0;
        out.push_back(std::move(e));
        formula.clear();
    }
    return out;
}

void check_choice(const subcond_record& r, const std::string& path) {
    if (r.choice_or_from != 0 && r.choice_or_from != 1) damaged(path, "选项超出范围");
}

void check_bounds(const subcond_record& r, const std::string& path) {
    // Infinity and NaN are both refused, before the bounds are turned into text.
    if (!std::isfinite(r.low) || !std::isfinite(r.high)) damaged(path, "均值范围不是数");
}

// The total tolerance record: its range when ticked; the reset's row stays otherwise.
void read_total(const subcond_record& total, total_tolerance_row& row) {
    // An unticked total leaves the row untouched, even though the file holds its bounds.
    if (total.on == 0) return;
    row.on = true;
    row.from = std::to_string(total.choice_or_from);
    row.to = std::to_string(total.to);
}

}  // namespace

std::array<uint8_t, subcond_record_size> encode_subcond_record(const subcond_record& r) {
    // Zero-filled, which supplies the text terminators and the bytes between fields.
    std::array<uint8_t, subcond_record_size> b{};
    put_text(b.data() + at_chunk, r.chunk);
    put_text(b.data() + at_caption, r.caption);
    b[at_more] = r.more;
    put_le_i32(b.data() + at_custom_count, r.custom_count);
    put_le_i32(b.data() + at_on, r.on);
    // The number array covers the same bytes as choice_or_from and to, so a record can hold only
    // one of the two forms. With base 415, number 1 lies at 419 and number 49 at 611, right before
    // the values.
    if (r.numbers_record) {
        for (int i = 1; i <= 49; ++i)
            put_le_i32(b.data() + 415 + 4 * static_cast<std::size_t>(i), r.numbers[static_cast<std::size_t>(i)]);
    } else {
        put_le_i32(b.data() + at_choice, r.choice_or_from);
        put_le_i32(b.data() + at_to, r.to);
    }
    for (std::size_t i = 0; i < r.values.size(); ++i) put_le_i32(b.data() + at_values + 4 * i, r.values[i]);
    put_le_i32(b.data() + at_value_count, r.value_count);
    put_double(b.data() + at_low, r.low);
    put_double(b.data() + at_high, r.high);
    put_le_i32(b.data() + at_tolerance, r.tolerance);
    return b;
}

// Fills both readings of the shared bytes from 419 on, since the record does not say which form it
// has; the caller picks by position. numbers_record therefore stays false, and encoding the result
// again would write the two-field form unless it is set.
subcond_record decode_subcond_record(const uint8_t* p) {
    subcond_record r;
    r.chunk = get_text(p + at_chunk);
    r.caption = get_text(p + at_caption);
    r.more = p[at_more];
    r.custom_count = get_le_i32(p + at_custom_count);
    r.on = get_le_i32(p + at_on);
    r.choice_or_from = get_le_i32(p + at_choice);
    r.to = get_le_i32(p + at_to);
    for (int i = 1; i <= 49; ++i)
        r.numbers[static_cast<std::size_t>(i)] = get_le_i32(p + 415 + 4 * static_cast<std::size_t>(i));
    for (std::size_t i = 0; i < r.values.size(); ++i) r.values[i] = get_le_i32(p + at_values + 4 * i);
    // Keeps the count usable as an array length even for a caller that has not checked the bytes.
    r.value_count = std::clamp(get_le_i32(p + at_value_count), 0, value_list::max_values);
    r.low = get_double(p + at_low);
    r.high = get_double(p + at_high);
    r.tolerance = get_le_i32(p + at_tolerance);
    return r;
}

// The order is choices, value sets, means, total, then customs. An unticked condition still adds a
// blank record, because read_lzh finds each condition by its position alone.
std::string lzh_bytes(const blue_page_state& page, const textra_value_sets& sets, const tselfzb& customs) {
    std::vector<subcond_record> fixed;
    for (const blue_choice_condition& c : page.choices) {
        subcond_record r;
        if (c.on) {
            r.on = -1;
            r.choice_or_from = c.choice;
            r.tolerance = c.tolerance ? -1 : 0;
        }
        fixed.push_back(r);
    }
    for (std::size_t i = 0; i < page.sets.size(); ++i)
        fixed.push_back(page.sets[i].on ? with_values(sets[i], page.sets[i].tolerance) : subcond_record{});
    for (const blue_mean_condition& c : page.means) {
        subcond_record r;
        if (c.on) {
            r.on = -1;
            // Only the bounds of ticked means are parsed, so unreadable text in an unticked row
            // does not stop the save.
            r.low = parse_decimal_bound(c.from).value;
            r.high = parse_decimal_bound(c.to).value;
            r.tolerance = c.tolerance ? -1 : 0;
        }
        fixed.push_back(r);
    }
    return file_bytes(fixed, page.total, customs);
}

std::string fzh_bytes(const sub_page_state& page, const number_flags& optional, const number_flags& fixed_flags,
                      const textra_value_sets& sets, const tselfzb& customs, int extra_min, int extra_max) {
    std::vector<subcond_record> fixed;
    // Record 0 holds the optional numbers and record 1 the fixed ones; the five conditions and the
    // total follow at 2 to 7.
    for (const auto* flags : {&optional, &fixed_flags}) {
        subcond_record r;
        r.numbers_record = true;
        // Each number is stored as itself at its own index, so a flagged 7 gives numbers[7] = 7
        // and an unflagged one 0. The bounds keep i within the 49 places of the record.
        for (int i = std::max(extra_min, 1); i <= std::min(extra_max, 49); ++i)
            if ((*flags)[static_cast<std::size_t>(i)] != 0) r.numbers[static_cast<std::size_t>(i)] = i;
        fixed.push_back(r);
    }
    for (std::size_t i = 0; i < page.conds.size(); ++i)
        fixed.push_back(page.conds[i].on ? with_values(sets[i], page.conds[i].tolerance) : subcond_record{});
    return file_bytes(fixed, page.total, customs);
}

blue_file_content read_lzh(std::string_view bytes, const blue_page_state& reset, int extra_max,
                           const std::string& path) {
    const std::vector<subcond_record> records = records_of(bytes, lzh_fixed_records, path);
    blue_file_content out;
    // Starting from the reset page means that conditions the file leaves unticked keep the reset's
    // settings.
    out.page = reset;
    for (int i = 0; i < 3; ++i) {
        const subcond_record& r = records[static_cast<std::size_t>(i)];
        // Choices are checked only when ticked; the contents of an unticked record are ignored.
        if (r.on == 0) continue;
        check_choice(r, path);
        // The tick comes first and the file's choice and tolerance are then written over whatever
        // it left.
        out.page.set_choice(i, true);
        out.page.choices[static_cast<std::size_t>(i)].choice = r.choice_or_from;
        out.page.choices[static_cast<std::size_t>(i)].tolerance = r.tolerance != 0;
    }
    for (int i = 0; i < 5; ++i) {
        // The value sets start at record 3, after the three choices; the means start at 8 and the
        // total is at 13.
        const subcond_record& r = records[static_cast<std::size_t>(3 + i)];
        if (r.on == 0) continue;
        out.page.set_value_set(i, true);
        // Tells the caller which entries of sets came from the file, so a ticked condition with no
        // values differs from an unticked one.
        out.set_loaded[static_cast<std::size_t>(i)] = true;
        out.sets[static_cast<std::size_t>(i)] = values_of(r);
        out.page.sets[static_cast<std::size_t>(i)].tolerance = r.tolerance != 0;
    }
    for (int i = 0; i < 5; ++i) {
        const subcond_record& r = records[static_cast<std::size_t>(8 + i)];
        if (r.on == 0) continue;
        check_bounds(r, path);
        // Sets up the row for extra_max before the file's bounds replace its texts.
        out.page.set_mean(i, true, extra_max);
        blue_mean_condition& c = out.page.means[static_cast<std::size_t>(i)];
        c.from = shortest_decimal(r.low);
        c.to = shortest_decimal(r.high);
        c.tolerance = r.tolerance != 0;
    }
    read_total(records[13], out.page.total);
    out.customs = customs_of(records, lzh_fixed_records, path);
    return out;
}

sub_file_content read_fzh(std::string_view bytes, const sub_page_state& reset, int extra_min, int extra_max,
                          const std::string& path) {
    const std::vector<subcond_record> records = records_of(bytes, fzh_fixed_records, path);
    sub_file_content out;
    out.page = reset;
    for (int i = std::max(extra_min, 1); i <= std::min(extra_max, 49); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Stored numbers become the page's -1 flags. An optional entry counts when it is anything
        // but 0, a fixed one only when it equals its index. Numbers outside the range stay
        // unflagged.
        out.optional[at] = records[0].numbers[at] != 0 ? -1 : 0;
        out.fixed[at] = records[1].numbers[at] == i ? -1 : 0;
    }
    for (int i = 0; i < 5; ++i) {
        const subcond_record& r = records[static_cast<std::size_t>(2 + i)];
        if (r.on == 0) continue;
        out.page.set_condition(i, true);
        out.set_loaded[static_cast<std::size_t>(i)] = true;
        out.sets[static_cast<std::size_t>(i)] = values_of(r);
        out.page.conds[static_cast<std::size_t>(i)].tolerance = r.tolerance != 0;
    }
    read_total(records[7], out.page.total);
    out.customs = customs_of(records, fzh_fixed_records, path);
    return out;
}

std::string pair_file_text(std::span<const textra_result> pairs, int m) {
    std::string text;
    for (const textra_result& p : pairs) {
        // With m at 1 a line holds a single number; values above 2 still write just the pair.
        for (int j = 0; j < m && j < 2; ++j) text += format_ball_number(p[static_cast<std::size_t>(j)]) + " ";
        text += "\r\n";
    }
    return text;
}

pair_file_content read_pair_file_text(std::string_view text) {
    pair_file_content out;
    integer_reader in(text);
    while (!in.at_end()) {
        // Tested only while text remains, so a file with exactly the allowed number of pairs is
        // not marked as truncated.
        if (out.pairs.size() >= static_cast<std::size_t>(extra_result_capacity)) {
            out.truncated = true;
            break;
        }
        // A lone number takes its partner from the next line: "03" above "11" gives the pair 3 and
        // 11.
        const uint8_t a = checked_byte(in.next());
        const uint8_t b = checked_byte(in.next());
        // Drops further numbers on the line, so "03 11 05" yields only 3 and 11.
        in.skip_line();
        out.pairs.push_back({a, b});
    }
    return out;
}

// Moves the position past the whitespace, which next() uses to reach its token. The cast is needed
// because isspace is undefined for negative char values, which GBK bytes can be.
bool integer_reader::at_end() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return pos_ >= text_.size();
}

int32_t integer_reader::next() {
    at_end();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    // The token runs to the next whitespace, so "03,11" is handed over as one piece. At the end of
    // the text it is empty.
    return text_to_int(std::string(text_.substr(start, pos_ - start)));
}

void integer_reader::skip_line() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    // Steps over the line feed itself; a last line without one ends at the text's end.
    if (pos_ < text_.size()) ++pos_;
}

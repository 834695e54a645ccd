/*
 * Writes lists of bets as text and reads them back, in a lotto style with one bet a line and a
 * digit style with several. write_bet_text produces the text in parts for a sink, which bet_text
 * and save_bet_file supply. Both readers cut their input into lines and feed them in order to a
 * bet_reader, whose finish hands over the collected rows. The file reader works block by block, so
 * the text is never held whole.
 */
#include "combination/bet_list_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "combination/zh_capacity.h"
#include "store/lottery_types.h"
#include "store/settings.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace {

constexpr std::size_t flush_at = std::size_t{1} << 20;

void append_number(std::string& out, unsigned v, bool two_digits) {
    if (v >= 100) {
        out += std::to_string(v);
        return;
    }
    // 7 becomes "07" with two_digits and "7" without; 12 is "12" either way.
    if (v >= 10 || two_digits) out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Collects the bets of a text line by line, into a list of its own.
class bet_reader {
public:
    bet_reader(int k, bet_text_style style) : k_(k), style_(style) {}

    void line(std::string_view text) {
        // Blank and skipped lines count too, so that the number in an error message is the line's
        // place in the file.
        ++line_number_;
        if (style_ == bet_text_style::lotto)
            lotto_line(text);
        else
            digit_line(text);
    }
    // Moves the rows out of the reader, so it is to be called once, after the last line.
    bet_file_content finish() {
        out_.count = static_cast<int32_t>(count_);
        return std::move(out_);
    }

private:
    void add(const std::array<uint8_t, tcombo_row::size>& bytes) {
        // Tested before the list grows, so a file with too many bets ends in an error rather than
        // a shortened list.
        if (count_ >= bet_list_capacity)
            throw range_error("组号文件中的组号超出投注列表的容量（最多" + std::to_string(bet_list_capacity) + "注）");
        out_.rows.ensure_rows(count_ + 1);
        out_.rows.data()[count_].bytes = bytes;
        ++count_;
    }

    // Anything but digits is skipped and the digits are paired in order, so numbers below ten need
    // their leading zero: with k = 3, "01 05 12" and "010512" both give 1, 5, 12.
    void lotto_line(std::string_view text) {
        std::array<char, 2 * tcombo_row::size> digits{};
        int have = 0;
        const int wanted = 2 * k_;
        for (const char c : text) {
            if (!is_digit(c)) continue;
            if (have < wanted) digits[static_cast<std::size_t>(have)] = c;
            ++have;
            if (have >= wanted) break;  // the digits after the k numbers are not read
        }
        // A line without digits, such as a blank one or a heading, is no bet and no error.
        if (have == 0) return;
        // Number j is the digits at 2j - 1 and 2j; a number with none of them is no number.
        if (have < wanted - 1)
            throw conversion_error("“”不是有效的整数（组号文件第" + std::to_string(line_number_) + "行）");
        std::array<uint8_t, tcombo_row::size> bytes{};
        for (int j = 0; j < k_; ++j) {
            const int at = 2 * j;
            int v = digits[static_cast<std::size_t>(at)] - '0';
            // Only the very last digit may be missing, and then the last number is that single
            // digit: with k = 3, "01 05 7" gives 1, 5, 7.
            if (at + 1 < have) v = v * 10 + (digits[static_cast<std::size_t>(at + 1)] - '0');
            bytes[static_cast<std::size_t>(j)] = static_cast<uint8_t>(v);
        }
        add(bytes);
    }

    void digit_line(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (!is_digit(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && is_digit(text[end])) ++end;
            // Only a run of exactly k digits is a bet; others are passed over without an error.
            // With k = 3, "123 4567 890" gives 123 and 890.
            if (end - i == static_cast<std::size_t>(k_)) {
                std::array<uint8_t, tcombo_row::size> bytes{};
                for (int j = 0; j < k_; ++j)
                    bytes[static_cast<std::size_t>(j)] = static_cast<uint8_t>(text[i + j] - '0');
                add(bytes);
            }
            // Goes past the whole run, so the tail of a run that is too long is not tried as a
            // bet.
            i = end;
        }
    }

    int k_;
    bet_text_style style_;
    int64_t line_number_ = 0;
    int64_t count_ = 0;
    bet_file_content out_;
};

// Both readers call this before making a bet_reader, which uses k to index fixed arrays without
// testing it.
void check_k(int k) {
    if (k < 1 || k > 7) throw range_error("组合的号码个数超出范围");
}

}  // namespace

bet_text_style current_bet_style() {
    return lottery_types[cur_lottery_type].lotto_style == 1 ? bet_text_style::lotto : bet_text_style::digits;
}

int32_t bets_per_line() { return cpdatainfo.i_zh_count_per_row >= 1 ? cpdatainfo.i_zh_count_per_row : 10; }

bool write_bet_text(const tcombo_list& rows, int32_t count, const bet_text_format& format,
                    const std::function<void(std::string_view)>& sink, job_control* control) {
    // Text gathers here and goes to the sink in large parts. After a cancel the result is false,
    // and the sink may already have received some of them.
    std::string out;
    out.reserve(flush_at + 256);
    const int k = std::clamp(format.k, 0, tcombo_row::size);
    // A value below 1 would never equal on_line after its increment, so no line would ever end.
    const int32_t per_line = std::max(1, format.per_line);
    count = std::min(count, rows.rows());
    const tcombo_row* data = rows.data();
    int32_t on_line = 0;
    int32_t reported = 0;
    for (int32_t r = 0; r < count; ++r) {
        const auto& b = data[r].bytes;
        if (format.style == bet_text_style::lotto) {
            for (int p = 0; p < k; ++p) {
                if (p > 0) out += format.separator;
                append_number(out, b[static_cast<std::size_t>(p)], true);
            }
            out += "\r\n";
        } else {
            // The space goes before each bet except the first of a line, so no line ends in one.
            if (on_line > 0) out += ' ';
            for (int p = 0; p < k; ++p) append_number(out, b[static_cast<std::size_t>(p)], false);
            if (++on_line == per_line) {
                out += "\r\n";
                on_line = 0;
            }
        }
        // Tested after a whole bet, so no bet is split between two parts. The sink must use the
        // view at once, because the buffer is cleared right after.
        if (out.size() >= flush_at) {
            sink(out);
            out.clear();
            if (control) {
                // advance takes the rows since the last report, not the total; the call after the
                // loop adds the rest, so the reports sum to count.
                control->advance(r + 1 - reported);
                reported = r + 1;
                if (control->cancelled()) return false;
            }
        }
    }
    // Only the digit style moves on_line, so this closes a last line with fewer than per_line bets
    // and does nothing for lotto.
    if (on_line > 0 && format.end_short_line) out += "\r\n";
    if (!out.empty()) sink(out);
    if (control) control->advance(count - reported);
    return true;
}

std::string bet_text(const tcombo_list& rows, int32_t count, const bet_text_format& format) {
    std::string text;
    write_bet_text(rows, count, format, [&text](std::string_view part) { text.append(part); });
    return text;
}

bool save_bet_file(const std::string& path, const tcombo_list& rows, int32_t count, const bet_text_format& format,
                   job_control* control) {
    atomic_file_writer file(path);
    if (!write_bet_text(
            rows, count, format, [&file](std::string_view part) { file.write(part); }, control))
        return false;  // the writer goes without a commit: the old file stays
    file.commit();
    return true;
}

std::string bet_file_name(const std::string& chosen) {
    // The lower-case copy serves only the search, and the name keeps its own case: "A.TXT" stays
    // and "bets" becomes "bets.txt".
    std::string lower = chosen;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(".txt") == std::string::npos ? chosen + ".txt" : chosen;
}

bet_file_content read_bet_text(std::string_view text, int k, bet_text_style style) {
    check_k(k);
    bet_reader reader(k, style);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line feed. A carriage return stays in the line but is skipped
        // there as a non-digit.
        if (end == std::string_view::npos) end = text.size();
        reader.line(text.substr(start, end - start));
        start = end + 1;
    }
    return reader.finish();
}

std::optional<bet_file_content> read_bet_file(const std::string& path, int k, bet_text_style style,
                                              job_control* control) {
    check_k(k);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw io_error("无法读取文件：" + path);
    // Progress is counted in bytes of the file, to match the block sizes passed to advance below.
    if (control) control->set_total(std::max<int64_t>(0, file_size(path)));
    bet_reader reader(k, style);
    std::vector<char> block(std::size_t{4} << 20);
    std::string carry;  // the start of a line that goes on in the next block
    for (;;) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        // The last read usually comes up short and sets the stream's fail state, yet its bytes
        // count. That is why gcount is used here and the stream is tested only at the end of the
        // loop.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (control) {
            control->advance(static_cast<int64_t>(got));
            if (control->cancelled()) return std::nullopt;
        }
        std::string_view part(block.data(), got);
        std::size_t start = 0;
        for (std::size_t nl = part.find('\n'); nl != std::string_view::npos; nl = part.find('\n', start)) {
            // A line that lies wholly within the block is read in place without a copy; only one
            // begun in an earlier block is joined in carry.
            if (carry.empty()) {
                reader.line(part.substr(start, nl - start));
            } else {
                carry.append(part.substr(start, nl - start));
                reader.line(carry);
                carry.clear();
            }
            start = nl + 1;
        }
        carry.append(part.substr(start));
        if (!in) break;
    }
    // The loop ends alike at the end of the file and on a read error; bad() tells them apart, so a
    // partly read file is not returned as complete.
    if (in.bad()) throw io_error("无法读取文件：" + path);
    // The last line, when no line feed follows it.
    if (!carry.empty()) reader.line(carry);
    return reader.finish();
}

/*
 * Keeps the type slots in memory, converts them to and from fixed-size file records, and copies
 * one slot into the globals that other code reads. load_lottery_types replaces the slots;
 * cur_lottery_type must then be set before set_zone_labels and apply_cur_lottery_type, which both
 * work on the slot it selects. Text is UTF-8 in memory and GBK in the file, so names and labels
 * pass through the two short-string helpers.
 */
#include "store/lottery_types.h"

#include <algorithm>
#include <cstring>

#include "store/evaluation_state.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/text_codec.h"

namespace {

// Byte offsets inside one record.
constexpr std::size_t at_start_index = 0;
constexpr std::size_t at_name = 1;
constexpr std::size_t at_counts = 52;  // main count, min, max, extra count, min, max, has-extra, lotto-style
constexpr std::size_t at_main_label = 60;
constexpr std::size_t at_extra_label = 111;
// One length byte followed by a fixed text area, 51 bytes in all, whatever the length of the text.
constexpr std::size_t text_block = 1 + cps_text_max;

// Together these checks prove that the fields meet without gaps: 1 + 51 = 52, then eight number
// bytes up to 60, 60 + 51 = 111, and 111 + 51 = 162. Changing one offset or the text limit stops
// the build instead of shifting the file layout.
static_assert(at_extra_label + text_block == cps_record_size);
static_assert(at_main_label + text_block == at_extra_label);
static_assert(at_name + text_block == at_counts);

std::array<tcpstyle, lottery_type_slots> default_types() {
    std::array<tcpstyle, lottery_type_slots> types;
    for (int i = 0; i < lottery_type_slots; ++i) types[static_cast<std::size_t>(i)] = default_lottery_type(i);
    return types;
}

std::string read_short_string(const uint8_t* block) {
    const std::size_t len = std::min<std::size_t>(block[0], cps_text_max);
    return gbk_to_utf8(std::string_view(reinterpret_cast<const char*>(block + 1), len));
}

// The text is cut before conversion so that no GBK character is split, and the length is bounded
// again so the copy cannot run past the block. A 4-byte name is stored as the byte 4, the 4 text
// bytes and 46 zeros. The result tells whether a character was replaced.
bool write_short_string(const std::string& utf8, uint8_t* block) {
    bool lossy = false;
    const std::string gbk = utf8_to_gbk(gbk_cut(utf8, cps_text_max), &lossy);
    const std::size_t len = std::min(gbk.size(), cps_text_max);
    std::memset(block, 0, text_block);
    block[0] = static_cast<uint8_t>(len);
    std::memcpy(block + 1, gbk.data(), len);
    return lossy;
}

void check_cur_lottery_type() {
    // The index is unsigned, so only the upper end needs a test.
    if (cur_lottery_type >= lottery_type_slots) throw range_error("彩种序号超出范围");
}

}  // namespace

std::array<tcpstyle, lottery_type_slots> lottery_types = default_types();
uint8_t cur_lottery_type = 0;
uint8_t& startup_lottery_type() {
    static uint8_t value = 0;
    return value;
}

int type_main_count = 0;
int type_extra_count = 0;
int main_min = 0;
int main_max = 0;
int type_extra_min = 0;
int type_extra_max = 0;
bool has_extra_balls = false;

// apply_cur_lottery_type does not touch these two; list_permutations takes its number count from
// work_main_count.
int work_main_count = 0;
int work_extra_count = 0;

std::string lottery_types_file_name() { return app_path("database\\cps.typ"); }

tcpstyle default_lottery_type(int slot) {
    tcpstyle t;
    t.name = "自定义彩种" + std::to_string(slot);
    t.main_count = 6;
    t.main_min = 1;
    t.main_max = 33;
    t.extra_count = 1;
    t.extra_min = 1;
    t.extra_max = 16;
    t.has_extra = 1;
    t.lotto_style = 1;
    return t;
}

void reset_lottery_types() { lottery_types = default_types(); }

// The record must have cps_record_size readable bytes. Its start-up mark in byte 0 is passed over,
// so decoding leaves startup_lottery_type() as it was.
void decode_lottery_type(const uint8_t* record, tcpstyle& type) {
    type.name = read_short_string(record + at_name);
    const uint8_t* c = record + at_counts;
    type.main_count = c[0];
    type.main_min = c[1];
    type.main_max = c[2];
    type.extra_count = c[3];
    type.extra_min = c[4];
    type.extra_max = c[5];
    type.has_extra = c[6];
    type.lotto_style = c[7];
    type.main_label = read_short_string(record + at_main_label);
    type.extra_label = read_short_string(record + at_extra_label);
}

bool encode_lottery_type(const tcpstyle& type, uint8_t start_index, uint8_t* record) {
    record[at_start_index] = start_index;
    bool lossy = write_short_string(type.name, record + at_name);
    uint8_t* c = record + at_counts;
    c[0] = type.main_count;
    c[1] = type.main_min;
    c[2] = type.main_max;
    c[3] = type.extra_count;
    c[4] = type.extra_min;
    c[5] = type.extra_max;
    c[6] = type.has_extra;
    c[7] = type.lotto_style;
    // The |= operator evaluates its right side each time, so both labels are written even when the
    // name already lost a character; a short-circuiting || would skip them.
    lossy |= write_short_string(type.main_label, record + at_main_label);
    lossy |= write_short_string(type.extra_label, record + at_extra_label);
    return lossy;
}

// The whole image is built in memory first, 21 * 162 = 3402 bytes, and written in one call. An
// exception while encoding therefore leaves the file untouched.
bool save_lottery_types() {
    std::string bytes(cps_record_size * lottery_type_slots, '\0');
    auto* p = reinterpret_cast<uint8_t*>(bytes.data());
    bool lossy = false;
    for (std::size_t i = 0; i < lottery_type_slots; ++i)
        lossy |= encode_lottery_type(lottery_types[i], startup_lottery_type(), p + i * cps_record_size);
    write_file_atomic(lottery_types_file_name(), bytes);
    return lossy;
}

bool load_lottery_types() {
    // Whatever happens below, memory holds usable types.
    reset_lottery_types();
    const std::string file = lottery_types_file_name();
    if (!file_exists(file)) {
        make_folders(app_path("database"));
        // save_lottery_types puts this value into each record, so it is set aside for the default
        // file and put back afterwards.
        const uint8_t keep = startup_lottery_type();
        startup_lottery_type() = 0;  // the default file carries 0 in byte 0
        save_lottery_types();
        startup_lottery_type() = keep;
    }
    // A default file just written is read back here too, so a first start goes through the same
    // size check and decoding as later ones.
    const std::string bytes = read_file_bytes(file);
    if (bytes.size() != cps_record_size * lottery_type_slots) {
        // Never rewrite a damaged file here: the user may still recover it.
        show_message("彩种文件已损坏（大小不是" + std::to_string(lottery_type_slots) + "个" +
                     std::to_string(cps_record_size) + "字节的记录），未载入，文件保持原样，本次使用默认彩种：" + file);
        return false;
    }
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    // The exact size check above keeps each record pointer inside the buffer: the last slot starts
    // at 20 * 162 = 3240 and ends at 3402.
    for (std::size_t i = 0; i < lottery_type_slots; ++i) decode_lottery_type(p + i * cps_record_size, lottery_types[i]);
    return true;
}

// Copies values out of the slot, so a later edit of the slot or a change of cur_lottery_type has
// no effect on these globals until this runs again.
void apply_cur_lottery_type() {
    const type_level_inputs_writer writer;
    check_cur_lottery_type();
    const tcpstyle& t = lottery_types[cur_lottery_type];
    type_main_count = t.main_count;
    type_extra_count = t.extra_count;
    main_min = t.main_min;
    main_max = t.main_max;
    type_extra_min = t.extra_min;
    type_extra_max = t.extra_max;
    // Only the value 1 turns extra numbers on; any other byte from the file counts as off.
    has_extra_balls = (t.has_extra == 1);
}

// Overwrites the labels in the slot itself, including those read from the file, so a later
// save_lottery_types writes the new ones. The three known names are tested before the style flag,
// because their labels differ from the general ones; a renamed slot falls through to the style
// test.
void set_zone_labels() {
    check_cur_lottery_type();
    tcpstyle& t = lottery_types[cur_lottery_type];
    if (t.name == "双色球") {
        t.main_label = "红号";
        t.extra_label = "蓝号";
    } else if (t.name == "超级大乐透") {
        t.main_label = "主号";
        t.extra_label = "副号";
    } else if (t.name == "香港六合彩") {
        t.main_label = "主号";
        t.extra_label = "特码";
    } else if (t.lotto_style == 1) {
        t.main_label = "主号";
        t.extra_label = "特别号";
    } else {
        t.main_label = "位";
        t.extra_label = "特别号";
    }
}

std::string format_ball_number(int32_t n) {
    std::string s = std::to_string(n);
    if (s.size() == 1) s.insert(0, 1, '0');
    return s;
}

std::string pad_text(const std::string& text, const std::string& fill, int32_t width, bool append) {
    const auto length = static_cast<int64_t>(gbk_byte_length(text));
    if (width <= length) return text;
    std::string padding;
    // The missing width counts copies of fill, not bytes: "5" with fill "0" and width 3 gets two
    // copies and becomes "005", while a two-byte fill would also be added twice and give five
    // bytes.
    for (int64_t i = 0; i < width - length; ++i) padding += fill;
    return append ? text + padding : padding + text;
}

void swap_integers(int32_t& a, int32_t& b) { std::swap(a, b); }

// The search-plan formula library file: round trip, faulty lines and the close-time save.
#include "prediction/ssjh_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

namespace {

// Tests the formula library from both of its sides: the in-memory vector that ssjh_gs_library()
// returns, and a GBK text file in the test's own folder. A test fills one side, calls load or
// save, then compares the other side and the recorded messages. On disk an entry is one line of
// eight fields parted by backslashes. Loading and saving also settle what counts as unchanged, and
// the close-time save depends on that, so the order of calls within a test matters.
const std::string faulty_message = "搜索计划公式库文件有误！";

// The parameters don't follow the file's field order: stats is passed last, as in the file, but
// plan_method and lottery_name are fixed here and stand between type and count on disk.
tzhgl_ssjh_gs_library entry(const std::string& formula, int32_t kind, const std::string& type, int32_t count,
                            int32_t period, const std::string& stats) {
    tzhgl_ssjh_gs_library e;
    e.formula = formula;
    e.kind = kind;
    e.plan_type = type;
    e.plan_method = "滚动";
    e.lottery_name = "双色球";
    e.history_stats = stats;
    e.number_count = count;
    e.plan_period = period;
    return e;
}

}  // namespace

// Found by argument-dependent lookup, so it lives beside the type's namespace.
static void PrintTo(const tzhgl_ssjh_gs_library& e, std::ostream* os) {
    *os << e.formula << "|" << e.kind << "|" << e.plan_type << "|" << e.plan_method << "|" << e.lottery_name << "|"
        << e.number_count << "|" << e.plan_period << "|" << e.history_stats;
}

class ssjh_library_file : public program_folder_test {
protected:
    void TearDown() override {
        // The vector outlives the test, so entries left in it would show up in the next one.
        ssjh_gs_library().clear();
        program_folder_test::TearDown();
    }
    std::string file() const { return path("save/zhgl_ssjh_gs_library.txt"); }
};

TEST_F(ssjh_library_file, two_entries_are_two_lines_of_eight_fields_and_read_back) {
    // The second entry covers a negative kind and an empty last field.
    const std::vector<tzhgl_ssjh_gs_library> library{
        entry("(z_hz+z_kd)%10", 100, "不定位胆码", 3, 5, "命中8次/10期"),
        entry("ref(z_hw,1)", -2, "定位胆码", 1, 10, ""),
    };
    ssjh_gs_library() = library;
    // The result is false although the file is written, as the byte comparison below shows, so
    // false can't be read here as "nothing saved".
    EXPECT_FALSE(save_ssjh_gs_library());
    // The empty history_stats still gets its separator: the second line ends in "\10\" before the
    // line end, which keeps seven separators on each line.
    EXPECT_EQ(read_file_bytes(file()),
              utf8_to_gbk("(z_hz+z_kd)%10\\100\\不定位胆码\\滚动\\双色球\\3\\5\\命中8次/10期\r\n"
                          "ref(z_hw,1)\\-2\\定位胆码\\滚动\\双色球\\1\\10\\\r\n"));
    // Emptied so that the entries compared below can only come from the file.
    ssjh_gs_library().clear();
    recording_messages rec;
    EXPECT_TRUE(load_ssjh_gs_library());
    EXPECT_EQ(ssjh_gs_library(), library);
    EXPECT_TRUE(rec.texts().empty());
    EXPECT_FALSE(ssjh_gs_library_dirty());
}

TEST_F(ssjh_library_file, empty_library_and_empty_or_missing_file) {
    ssjh_gs_library().clear();
    save_ssjh_gs_library();
    EXPECT_EQ(read_file_bytes(file()), "");
    // This stale entry must be gone after the load, which shows that loading replaces the vector
    // instead of appending to it.
    ssjh_gs_library().push_back(entry("a", 1, "b", 1, 1, "c"));
    EXPECT_TRUE(load_ssjh_gs_library());
    EXPECT_TRUE(ssjh_gs_library().empty());
    remove_file(file());
    ssjh_gs_library().push_back(entry("a", 1, "b", 1, 1, "c"));
    EXPECT_TRUE(load_ssjh_gs_library());
    EXPECT_TRUE(ssjh_gs_library().empty());
    // Reading a missing file yields an empty library without creating the file.
    EXPECT_FALSE(file_exists(file()));
}

TEST_F(ssjh_library_file, line_reading_rules) {
    struct row {
        const char* line;
        bool ok;
        const char* formula;
        int32_t kind;
        const char* stats;
    };
    // Seven separators make eight fields and further ones belong to the last. The fourth row has
    // exactly seven, with empty texts and zeros as numbers, and is accepted. Numbers may carry a
    // plus sign, but a trailing space, a fraction or 2147483648, one above the int32_t maximum,
    // rejects the line.
    const row rows[] = {
        {"f\\100\\t\\m\\n\\3\\5\\s", true, "f", 100, "s"},
        {"f\\+7\\t\\m\\n\\3\\5\\s", true, "f", 7, "s"},
        {"f\\100\\t\\m\\n\\3\\5\\s\\more", true, "f", 100, "s\\more"},  // the last field keeps its "\"
        {"\\0\\\\\\\\0\\0\\", true, "", 0, ""},
        {"f\\100\\t\\m\\n\\3\\5", false, "", 0, ""},  // seven items
        {"f\\x\\t\\m\\n\\3\\5\\s", false, "", 0, ""},
        {"f\\1 \\t\\m\\n\\3\\5\\s", false, "", 0, ""},
        {"f\\100\\t\\m\\n\\3\\5.5\\s", false, "", 0, ""},
        {"f\\2147483648\\t\\m\\n\\3\\5\\s", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        tzhgl_ssjh_gs_library e;
        ASSERT_EQ(parse_ssjh_gs_library_line(r.line, e), r.ok);
        if (!r.ok) {
            // A rejected line must not leave a half-filled entry. With "5.5" as the period, the
            // fields before it are readable, yet e still equals a default one.
            EXPECT_EQ(e, tzhgl_ssjh_gs_library{});
            continue;
        }
        EXPECT_EQ(e.formula, r.formula);
        EXPECT_EQ(e.kind, r.kind);
        EXPECT_EQ(e.history_stats, r.stats);
    }
}

TEST_F(ssjh_library_file, faulty_line_keeps_earlier_entries_adds_nothing_and_leaves_the_file) {
    // Only the second line is faulty, its kind being written in characters instead of digits. The
    // third is well formed, so its absence after loading shows that reading stops at the first
    // fault.
    const std::string bytes = utf8_to_gbk(
        "甲\\100\\不定位胆码\\滚动\\双色球\\3\\5\\好\r\n"
        "乙\\一百\\不定位胆码\\滚动\\双色球\\3\\5\\坏\r\n"
        "丙\\100\\不定位胆码\\滚动\\双色球\\3\\5\\后\r\n");
    write_file_atomic(file(), bytes);
    recording_messages rec;
    EXPECT_FALSE(load_ssjh_gs_library());
    EXPECT_EQ(rec.texts(), std::vector<std::string>{faulty_message});
    ASSERT_EQ(ssjh_gs_library().size(), 1u);
    EXPECT_EQ(ssjh_gs_library()[0].formula, "甲");

    // Closing without a change does not write the file.
    EXPECT_FALSE(ssjh_gs_library_dirty());
    EXPECT_FALSE(save_ssjh_gs_library_if_dirty());
    EXPECT_EQ(read_file_bytes(file()), bytes);
    EXPECT_FALSE(file_exists(file() + ".bak"));

    // A change is saved, and the damaged file with its unread lines is kept beside it.
    ssjh_gs_library().push_back(entry("丁", 100, "定位胆码", 1, 3, ""));
    EXPECT_TRUE(ssjh_gs_library_dirty());
    EXPECT_TRUE(save_ssjh_gs_library_if_dirty());
    EXPECT_EQ(read_file_bytes(file() + ".bak"), bytes);
    // The new file holds only the entry read before the fault and the added one. The other two
    // lines survive only in the .bak file.
    EXPECT_EQ(
        read_file_bytes(file()),
        utf8_to_gbk("甲\\100\\不定位胆码\\滚动\\双色球\\3\\5\\好\r\n丁\\100\\定位胆码\\滚动\\双色球\\1\\3\\\r\n"));
    EXPECT_FALSE(ssjh_gs_library_dirty());
}

TEST_F(ssjh_library_file, line_ends_lf_cr_and_missing_last_end_are_read) {
    // The first line ends in LF, the second in a lone CR and the third in nothing.
    write_file_atomic(file(), "a\\1\\t\\m\\n\\1\\1\\s\nb\\2\\t\\m\\n\\1\\1\\s\rc\\3\\t\\m\\n\\1\\1\\s");
    recording_messages rec;
    EXPECT_TRUE(load_ssjh_gs_library());
    ASSERT_EQ(ssjh_gs_library().size(), 3u);
    EXPECT_EQ(ssjh_gs_library()[2].formula, "c");
    EXPECT_EQ(ssjh_gs_library()[2].kind, 3);
}

TEST_F(ssjh_library_file, empty_line_in_the_middle_is_a_faulty_line) {
    // The second CRLF closes a line of no fields, so "a" is kept and "b" is never reached.
    write_file_atomic(file(), "a\\1\\t\\m\\n\\1\\1\\s\r\n\r\nb\\2\\t\\m\\n\\1\\1\\s\r\n");
    recording_messages rec;
    EXPECT_FALSE(load_ssjh_gs_library());
    EXPECT_EQ(ssjh_gs_library().size(), 1u);
    EXPECT_TRUE(rec.saw(faulty_message));
}

TEST_F(ssjh_library_file, line_breaks_inside_a_field_do_not_split_the_entry) {
    ssjh_gs_library() = {entry("f", 100, "t", 1, 1, "第一行\r\n第二行")};
    save_ssjh_gs_library();
    recording_messages rec;
    EXPECT_TRUE(load_ssjh_gs_library());
    ASSERT_EQ(ssjh_gs_library().size(), 1u);
    // CR and LF each become one space, hence two spaces here. Such a text does not come back
    // exactly as it was entered.
    EXPECT_EQ(ssjh_gs_library()[0].history_stats, "第一行  第二行");
}

TEST_F(ssjh_library_file, close_writes_a_missing_or_changed_library_only) {
    EXPECT_TRUE(load_ssjh_gs_library());           // missing file: empty library
    // A missing file is reason enough to write, even though the library is empty and unchanged.
    EXPECT_TRUE(save_ssjh_gs_library_if_dirty());  // the first close creates the file
    EXPECT_EQ(read_file_bytes(file()), "");
    EXPECT_FALSE(save_ssjh_gs_library_if_dirty());  // unchanged and present: not written again

    write_file_atomic(file(), "a\\1\\t\\m\\n\\1\\1\\s\r\n");
    ASSERT_TRUE(load_ssjh_gs_library());
    ssjh_gs_library().clear();  // the library window's clear command
    EXPECT_TRUE(ssjh_gs_library_dirty());
    EXPECT_TRUE(save_ssjh_gs_library_if_dirty());
    EXPECT_EQ(read_file_bytes(file()), "");
    // The load before this save met no fault, so no copy is kept, unlike after a faulty line.
    EXPECT_FALSE(file_exists(file() + ".bak"));
}

// The version file: created when missing, the version read with its default, written back.
#include "store/procinfo.h"

#include <gtest/gtest.h>

#include "platform/ini_file.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"

class procinfo_file : public program_folder_test {
    const double kept_version_ = data_version;  // the version as the test found it, put back after it

protected:
    void TearDown() override {
        data_version = kept_version_;
        program_folder_test::TearDown();
    }
};

TEST_F(procinfo_file, missing_file_is_created_silently_with_version_one) {
    recording_messages rec;
    // The start value 7.5 differs from the default, so the 1.0 checked below can only come from
    // the load.
    data_version = 7.5;
    load_procinfo();
    EXPECT_DOUBLE_EQ(data_version, 1.0);
    EXPECT_TRUE(rec.texts().empty());
    // The new file holds i_proc_bbh alone. The version is read from f_proc_bbh, so it comes from
    // the default here, not from the file.
    EXPECT_EQ(read_file_bytes(path("database/procinfo.ini")), "[basic]\r\ni_proc_bbh=1\r\n");
}

TEST_F(procinfo_file, reads_the_version_or_falls_back_to_one) {
    struct row {
        const char* value_line;
        double expected;
    };
    // Key case and blanks around the equals sign do not matter, and an exponent is accepted: 1e1
    // gives 10. An empty value, a decimal comma, inf or plain text gives 1.0.
    const row rows[] = {
        {"f_proc_bbh=2.35", 2.35}, {"F_PROC_BBH = 3", 3.0}, {"f_proc_bbh=1e1", 10.0}, {"f_proc_bbh=abc", 1.0},
        {"f_proc_bbh=", 1.0},      {"f_proc_bbh=2,5", 1.0}, {"f_proc_bbh=inf", 1.0},  {"other=4", 1.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.value_line);
        write_file_atomic(path("database/procinfo.ini"),
                          std::string("[basic]\r\ni_proc_bbh=1\r\n") + r.value_line + "\r\n");
        // None of the rows expects 9.0, so a load that left the variable untouched would fail.
        data_version = 9.0;
        load_procinfo();
        EXPECT_DOUBLE_EQ(data_version, r.expected);
    }
}

TEST_F(procinfo_file, saved_version_reads_back_and_other_keys_stay) {
    write_file_atomic(path("database/procinfo.ini"),
                      utf8_to_gbk("; 版本\r\n[basic]\r\ni_proc_bbh=1\r\nf_proc_bbh=1.2\r\n[x]\r\ny=中\r\n"));
    load_procinfo();
    data_version = 1.05;
    save_procinfo_version();
    // Cleared so that 1.05 must come back from the file.
    data_version = 0.0;
    load_procinfo();
    EXPECT_DOUBLE_EQ(data_version, 1.05);
    const ini_file ini(path("database/procinfo.ini"));
    EXPECT_EQ(ini.read_string("basic", "f_proc_bbh", ""), "1.05");
    EXPECT_EQ(ini.read_string("x", "y", ""), "中");
    EXPECT_EQ(ini.read_integer("basic", "i_proc_bbh", 0), 1);
}

TEST(procinfo_format, shortest_decimal_text) {
    EXPECT_EQ(format_data_version(1.05), "1.05");
    EXPECT_EQ(format_data_version(2.0), "2");
    // As a double this sum is 0.30000000000000004, so the text carries fewer digits than an exact
    // round trip would need.
    EXPECT_EQ(format_data_version(0.1 + 0.2), "0.3");
}

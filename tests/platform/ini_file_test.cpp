/*
 * Loads INI text from strings and files, changes it by section and key, and compares the result as
 * values, as whole text or as bytes on disk. The in-memory tests feed load_text and look at
 * text(), so they need no folder. The fixture tests go through the constructor and save(), where
 * the GBK conversion and the file errors come in. Several tests load the written text into a
 * second ini_file, since an object that answers from its own memory proves nothing about what it
 * wrote.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "support/platform/test_folder.h"

// Adds nothing to its base; it gives the tests that touch files a suite of their own, with path()
// for names inside the test folder.
class ini_file_test : public program_folder_test {};

TEST(ini_file_read, names_ignore_ascii_case_and_first_match_wins) {
    ini_file ini;
    // Both levels hold a duplicate: two keys and two sections whose names differ only in case.
    ini.load_text(
        "[Normal]\n"
        "Alarm=1\n"
        "alarm=2\n"
        "[NORMAL]\n"
        "other=3\n"
        "alarm=4\n");
    EXPECT_EQ(ini.read_string("normal", "ALARM", "x"), "1");
    EXPECT_EQ(ini.read_integer("nOrMaL", "alarm", 0), 1);
    // Only the first section of a name is visible.
    EXPECT_FALSE(ini.value_exists("normal", "other"));
    // A repeated section is listed once, in the spelling met first, while repeated keys of one
    // section are all listed.
    EXPECT_EQ(ini.read_section_names(), (std::vector<std::string>{"Normal"}));
    EXPECT_EQ(ini.read_section_keys("normal"), (std::vector<std::string>{"Alarm", "alarm"}));
    // Writing changes the first match only.
    ini.write_string("NORMAL", "ALARM", "9");
    // The hidden second section stays in the text unchanged, and the LF line ends that were loaded
    // come out as CRLF.
    EXPECT_EQ(ini.text(), "[Normal]\r\nAlarm=9\r\nalarm=2\r\n[NORMAL]\r\nother=3\r\nalarm=4\r\n");
}

TEST(ini_file_read, values_are_trimmed_and_lose_one_pair_of_quotes) {
    ini_file ini;
    ini.load_text(
        "before=not a key\n"
        "[s]\n"
        "  plain  =  a b  \t\n"
        "dq=\" padded \"\n"
        "sq='x'\n"
        "nested=\"\"two\"\"\n"
        "half=\"open\n"
        "mixed=\"a'\n"
        "empty=\n"
        "eq=a=b\n"
        "; comment=1\n"
        "no equals sign\n");
    struct expected {
        const char* key;
        const char* value;
    };
    // Trimming comes before unquoting, so the blanks inside "dq" survive. One pair goes at most:
    // ""two"" keeps its inner quotes. A quote without an equal partner at the other end is part of
    // the value, and the first equals sign splits the line, so "eq" holds a=b.
    for (const expected& e :
         {expected{"plain", "a b"}, expected{"dq", " padded "}, expected{"sq", "x"}, expected{"nested", "\"two\""},
          expected{"half", "\"open"}, expected{"mixed", "\"a'"}, expected{"empty", ""}, expected{"eq", "a=b"}}) {
        EXPECT_EQ(ini.read_string("s", e.key, "default"), e.value) << e.key;
    }
    // The line before the first section, the comment and the line without an equals sign yield no
    // keys.
    EXPECT_EQ(ini.read_section_keys("s"),
              (std::vector<std::string>{"plain", "dq", "sq", "nested", "half", "mixed", "empty", "eq"}));
    EXPECT_EQ(ini.read_string("s", "; comment", "none"), "none");
    EXPECT_EQ(ini.read_string("s", "missing", "def"), "def");
    EXPECT_EQ(ini.read_string("nosuch", "plain", "def"), "def");
    // An empty value exists: the default is only for a missing key.
    EXPECT_TRUE(ini.value_exists("s", "empty"));
}

TEST(ini_file_read, integers_decimal_and_hex_otherwise_default) {
    struct row {
        const char* text;
        bool ok;
        int32_t value;
    };
    // Decimal numbers must fit int32_t. Hex digits, after $ or 0x, give a 32-bit pattern, so
    // $FFFFFFFF is -1; leading zeros do not count against the width, but $100000000 needs 33 bits
    // and fails. A prefix or sign without digits fails, as does anything left over after the
    // number.
    const row rows[] = {
        {"0", true, 0},
        {"-17", true, -17},
        {"+42", true, 42},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"$1A", true, 26},
        {"0x1a", true, 26},
        {"0X1A", true, 26},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$0000000000FF", true, 255},
        {"$100000000", false, 0},
        {"$", false, 0},
        {"0x", false, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"1.5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
    };
    for (const row& r : rows) {
        // This start value equals no expected result, so a parse that succeeds without storing its
        // number is noticed.
        int32_t v = 12345;
        EXPECT_EQ(parse_ini_integer(r.text, v), r.ok) << r.text;
        if (r.ok) {
            EXPECT_EQ(v, r.value) << r.text;
        }
    }
    ini_file ini;
    ini.load_text("[n]\na=  77  \nb=\"5\"\nc=seven\n");
    EXPECT_EQ(ini.read_integer("n", "a", -1), 77);
    // The quotes are gone before the number is parsed; text that is no number gives the default,
    // just like a missing key.
    EXPECT_EQ(ini.read_integer("n", "b", -1), 5);
    EXPECT_EQ(ini.read_integer("n", "c", -1), -1);
    EXPECT_EQ(ini.read_integer("n", "d", -1), -1);
}

TEST(ini_file_write, new_keys_end_their_section_and_new_sections_end_the_file) {
    ini_file ini;
    ini.load_text(
        "; header comment\r\n"
        "[a]\r\n"
        "x=1\r\n"
        "; kept comment\r\n"
        "\r\n"
        "[b]\r\n"
        "y=2");
    // The new key goes after the last line of [a] that is not blank, so the comment stays above it
    // and the blank line still parts the sections.
    ini.write_string("A", "z", "3");
    ini.write_integer("c", "w", -4);
    // [c] already follows [b] here, so v must go in before the blank line that parts them. It also
    // needs a line break after y=2, which was loaded without one.
    ini.write_string("b", "v", "5");
    EXPECT_EQ(ini.text(),
              "; header comment\r\n"
              "[a]\r\n"
              "x=1\r\n"
              "; kept comment\r\n"
              "z=3\r\n"
              "\r\n"
              "[b]\r\n"
              "y=2\r\n"
              "v=5\r\n"
              "\r\n"
              "[c]\r\n"
              "w=-4\r\n");
    EXPECT_EQ(ini.read_section_names(), (std::vector<std::string>{"a", "b", "c"}));

    ini_file fresh;
    fresh.write_integer("s", "k", 1);
    fresh.write_integer("t", "k", 2);
    // The first section of an empty file gets no blank line above it.
    EXPECT_EQ(fresh.text(), "[s]\r\nk=1\r\n\r\n[t]\r\nk=2\r\n");
}

TEST(ini_file_write, written_values_read_back_unchanged) {
    ini_file ini;
    // Plain writing would lose the outer blanks or quotes of some of these values, because reading
    // trims and unquotes.
    for (const std::string value : {"", " lead", "trail ", "\"quoted\"", "'q'", "\"", "a=b", "中文 玩法"}) {
        ini.write_string("s", "k", value);
        ini_file reread;
        reread.load_text(ini.text());
        // The default differs from every value, so an empty value that was stored is told apart
        // from a lost key.
        EXPECT_EQ(reread.read_string("s", "k", "missing"), value) << value;
    }
    // A line break cannot be stored; it must not start a new key or section.
    ini.write_string("s", "k", "a\r\n[evil]\nb=c");
    ini_file reread;
    reread.load_text(ini.text());
    EXPECT_FALSE(reread.section_exists("evil"));
    EXPECT_EQ(reread.read_section_keys("s"), (std::vector<std::string>{"k"}));
}

TEST(ini_file_write, erase_section_and_delete_key) {
    ini_file ini;
    ini.load_text("[a]\nx=1\nX=2\ny=3\n[b]\nz=1\n[A]\nq=1\n");
    // Deleting takes every key that matches, x and X alike; otherwise the second would come into
    // view as the first match.
    ini.delete_key("a", "x");
    EXPECT_EQ(ini.read_section_keys("a"), (std::vector<std::string>{"y"}));
    ini.delete_key("nosuch", "x");
    // The same holds for sections: [a] and the later [A] both go, with their keys.
    ini.erase_section("A");
    EXPECT_FALSE(ini.section_exists("a"));
    EXPECT_EQ(ini.read_section_names(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(ini.text(), "[b]\r\nz=1\r\n");
}

TEST_F(ini_file_test, file_is_gbk_with_crlf_and_keeps_unknown_lines) {
    const std::string p = path("save/t.ini");
    // LF line ends and an unknown key, as another program might leave them.
    write_file_atomic(p, utf8_to_gbk("[cp0]\nstr_playway_name=原始玩法\nunknown_key=keep me\n;note\n[other]\nk=v\n"));
    ini_file ini(p);
    EXPECT_EQ(ini.read_string("cp0", "str_playway_name", ""), "原始玩法");
    ini.write_string("cp0", "str_playway_name", "前三直选");
    ini.save();
    EXPECT_FALSE(ini.last_save_lossy());
    const std::string bytes = read_file_bytes(p);
    EXPECT_EQ(bytes,
              utf8_to_gbk("[cp0]\r\nstr_playway_name=前三直选\r\nunknown_key=keep me\r\n;note\r\n[other]\r\nk=v\r\n"));
    // Neither byte of a GBK character can be a line feed, so a scan by bytes cannot mistake half a
    // character for a line end.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at " << i;
        }
    }
    ini_file again(p);
    EXPECT_EQ(again.read_string("CP0", "STR_PLAYWAY_NAME", ""), "前三直选");
    EXPECT_EQ(again.read_string("cp0", "unknown_key", ""), "keep me");
}

TEST_F(ini_file_test, missing_file_is_empty_and_failures_name_the_file) {
    ini_file ini(path("save/none.ini"));
    EXPECT_TRUE(ini.read_section_names().empty());
    EXPECT_EQ(ini.read_integer("a", "b", 7), 7);

    ini.write_integer("a", "b", 1);
    // The parent folder does not exist, which makes the save fail.
    const std::string bad = path("no-folder/x.ini");
    try {
        ini.save(bad);
        FAIL() << "expected io_error";
    } catch (const io_error& e) {
        EXPECT_NE(std::string(e.what()).find(bad), std::string::npos);
    }
    // A folder where the file should be is an unreadable file, not a missing one.
    std::filesystem::create_directories(path("save/dir.ini"));
    EXPECT_THROW(ini_file{path("save/dir.ini")}, io_error);
}

TEST_F(ini_file_test, characters_without_gbk_form_are_flagged) {
    ini_file ini;
    ini.write_string("s", "k", "a😀b");
    ini.save(path("save/l.ini"));
    EXPECT_TRUE(ini.last_save_lossy());
    // The whole emoji, four bytes in UTF-8, becomes one question mark; the save goes through and
    // the flag alone tells of the loss.
    EXPECT_EQ(ini_file(path("save/l.ini")).read_string("s", "k", ""), "a?b");
}

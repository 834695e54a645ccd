// libnadrel.so loaded the way the program's poll loads it: dlopen by absolute path, the entry point
// bound by name, called from a worker thread. A local server plays the results feed.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "support/platform/build_paths.h"
#include "support/platform/feed_server.h"
#include "fetcher/nadrel_api.h"
#include "platform/text_codec.h"

namespace {

// Filler for the result buffer. It differs from zero, so even a lone terminating zero written by
// the library shows up as a change. The cast gives it the type of the buffer's elements; compared
// as a plain int, 0xAA would never equal a signed char.
constexpr char untouched_byte = static_cast<char>(0xAA);
// The row and newest_text describe the same draw and must be changed together: the library joins
// issue, numbers and time with single spaces. The row is plain ASCII, so it has the same bytes in
// GBK and UTF-8.
constexpr const char* newest_row =
    R"(<row expect="2024051" opencode="01,05,12,19,23,31|07" opentime="2024-05-07 21:15:00"/>)";
constexpr const char* newest_text = "2024051 01,05,12,19,23,31|07 2024-05-07 21:15:00";
constexpr const char* zor_path = "/static/info/kaijiang/xml/zor/list.xml";

// The static is set by the first call and kept for the whole process, a null from a failed load
// included. SetUp checks for that null before a test body can call through it.
create_dll_form_fn entry_point() {
    // Loaded once and never unloaded, as the program does.
    static create_dll_form_fn fn = [] {
        // RTLD_NOW makes an unresolved function fail here rather than in the middle of a later
        // call; RTLD_LOCAL keeps the library's symbols from resolving references in libraries
        // loaded later.
        void* library = dlopen(nadrel_library().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return create_dll_form_fn{};
        return reinterpret_cast<create_dll_form_fn>(dlsym(library, NADREL_ENTRY_NAME));
    }();
    return fn;
}

struct fetch_outcome {
    bool newer = false;
    std::array<char, NADREL_RESULT_BUFFER_SIZE> buffer{};

    // strnlen stops at the end of the buffer, so a result without its terminating zero gives a
    // string of the full buffer size instead of a read past the array.
    std::string text() const { return std::string(buffer.data(), strnlen(buffer.data(), buffer.size())); }
    // Holds only when no byte was written. A library that cleared the buffer to an empty string
    // would fail this check, although text() would look harmless.
    bool untouched() const {
        return std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == untouched_byte; });
    }
};

// Calls the entry point on a thread of its own, as the poll does, with a buffer full of 0xAA.
fetch_outcome fetch(const std::string& lottery_name, int32_t newest_issue) {
    fetch_outcome outcome;
    outcome.buffer.fill(untouched_byte);
    // The lambda writes to outcome by reference, so the join must come before the return: it ends
    // the thread's use of the local and makes its writes visible here.
    std::thread poll([&] {
        outcome.newer = entry_point()(nullptr, nullptr, outcome.buffer.data(), lottery_name.c_str(), newest_issue);
    });
    poll.join();
    return outcome;
}

// A feed document in GB2312 as the feed sends it, rows given in UTF-8.
std::string feed_document(const std::string& rows) {
    // The whole document is converted, markup included, so bytes that must stay invalid or in
    // UTF-8 have to be added outside this function. The line breaks around the rows put whitespace
    // before the first child in these documents.
    return utf8_to_gbk("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<xml>\n" + rows + "\n</xml>\n");
}

// Values go in unescaped, so a quote, an ampersand or a less-than sign in an argument would break
// the XML.
std::string draw_row(const std::string& expect, const std::string& opencode, const std::string& opentime) {
    return "<row expect=\"" + expect + "\" opencode=\"" + opencode + "\" opentime=\"" + opentime + "\"/>";
}

class fetcher_test : public ::testing::Test {
protected:
    // The library stays loaded between tests while these variables change, so the tests rely on it
    // reading them at every call. Setting them all here also undoes what an earlier test changed,
    // such as a shorter time out.
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, which would otherwise call
        // a null pointer.
        ASSERT_NE(entry_point(), nullptr) << "libnadrel.so or its entry point not found: " << nadrel_library();
        ::setenv("no_proxy", "*", 1);
        ::setenv("NADREL_TIMEOUT_MS", "5000", 1);
        ::unsetenv("NADREL_CONNECT_TIMEOUT_MS");
        ::setenv("NADREL_FEED_BASE", server.base_address().c_str(), 1);
        // The default feed lists the newest draw first and an older one after it.
        server.set_reply({200, feed_document(std::string(newest_row) + "\n" +
                                             draw_row("2024050", "02,04,06,08,10,12|01", "2024-05-05 21:15:00"))});
    }
    void TearDown() override {
        ::unsetenv("NADREL_FEED_BASE");
        ::unsetenv("NADREL_TIMEOUT_MS");
    }

    // GoogleTest builds a new fixture for each test, so replies and recorded paths don't carry
    // over from one test to the next.
    feed_server server;
};

TEST_F(fetcher_test, newer_draw_gives_true_and_the_draw_text) {
    const fetch_outcome outcome = fetch("双色球", 2024050);
    EXPECT_TRUE(outcome.newer);
    EXPECT_EQ(outcome.text(), newest_text);
    // Only the text and its terminating zero are written.
    const std::size_t used = std::strlen(newest_text) + 1;
    EXPECT_TRUE(
        std::all_of(outcome.buffer.begin() + used, outcome.buffer.end(), [](char c) { return c == untouched_byte; }));
    // Comparing the whole list also proves that exactly one request was made.
    EXPECT_EQ(server.paths(), std::vector<std::string>{zor_path});
}

TEST_F(fetcher_test, held_or_later_issue_gives_false_but_the_text_is_still_written) {
    // The equal issue, the next one and the largest int32_t: a comparison that added one to the
    // held issue would overflow on the last.
    for (const int32_t held : {2024051, 2024052, 2147483647}) {
        SCOPED_TRACE(held);
        const fetch_outcome outcome = fetch("双色球", held);
        EXPECT_FALSE(outcome.newer);
        EXPECT_EQ(outcome.text(), newest_text);
    }
}

TEST_F(fetcher_test, each_known_lottery_asks_its_own_feed) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"双色球", "zor"}, {"七乐彩", "qlc"}, {"超级大乐透", "dlt"}, {"体彩22选5", "eexw"}};
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        // Without this the paths of earlier rounds would stay in the list and the one-element
        // comparison below would fail from the second round on.
        server.clear_paths();
        const fetch_outcome outcome = fetch(name, 0);
        EXPECT_TRUE(outcome.newer);
        EXPECT_EQ(outcome.text(), newest_text);
        EXPECT_EQ(server.paths(), std::vector<std::string>{"/static/info/kaijiang/xml/" + code + "/list.xml"});
    }
}

TEST_F(fetcher_test, other_names_give_false_without_any_request) {
    // The name arrives in UTF-8; the GBK bytes of a known name, near misses and custom types match nothing.
    const std::vector<std::string> names = {"自定义彩种3", "", "双色球 ", "双色", "3D", utf8_to_gbk("双色球"), "zor"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // With 0 as the held issue any readable draw counts as newer, so false can only come from
        // the name.
        const fetch_outcome outcome = fetch(name, 0);
        EXPECT_FALSE(outcome.newer);
        EXPECT_TRUE(outcome.untouched());
    }
    EXPECT_TRUE(server.paths().empty());
}

TEST_F(fetcher_test, issue_is_normalised_by_its_length_before_the_comparison) {
    struct issue_case {
        const char* expect;
        const char* normalised;
    };
    // Up to five digits get a century: 19 before a leading 9 (98123 gives 1998123), 20 in the
    // other cases (051 gives 20051). Six to nine digits stay as they are. Longer ones lose their
    // first two digits and are then cut to nine: 123456789012 becomes 3456789012, then 345678901.
    const issue_case cases[] = {
        {"24051", "2024051"},       {"98123", "1998123"},          {"9", "199"},
        {"051", "20051"},           {"123456", "123456"},          {"123456789", "123456789"},
        {"2024051001", "24051001"}, {"123456789012", "345678901"}, {"1234567890123456", "345678901"},
        {"0000001", "0000001"},
    };
    for (const issue_case& c : cases) {
        SCOPED_TRACE(c.expect);
        server.set_reply({200, feed_document(draw_row(c.expect, "1,2,3", "t"))});
        const fetch_outcome outcome = fetch("双色球", 0);
        EXPECT_TRUE(outcome.newer);
        EXPECT_EQ(outcome.text(), std::string(c.normalised) + " 1,2,3 t");
        // The comparison uses the normalised number.
        const int32_t normalised = std::atoi(c.normalised);
        // Both sides of the boundary: the normalised issue itself is not newer, one less is. Nine
        // digits at most keep the number within int32_t.
        EXPECT_FALSE(fetch("双色球", normalised).newer);
        EXPECT_TRUE(fetch("双色球", normalised - 1).newer);
    }
}

TEST_F(fetcher_test, missing_numbers_or_time_leave_their_field_empty) {
    server.set_reply({200, feed_document(R"(<row expect="2024051" opentime="2024-05-07 21:15:00"/>)")});
    fetch_outcome outcome = fetch("双色球", 0);
    EXPECT_TRUE(outcome.newer);
    // The separators stay when a field is empty: two spaces in a row here, a trailing space in the
    // case below.
    EXPECT_EQ(outcome.text(), "2024051  2024-05-07 21:15:00");

    // Another element name and another attribute order: attributes are found by name, not by
    // position.
    server.set_reply({200, feed_document(R"(<draw opencode="01,02" expect="2024051"></draw>)")});
    outcome = fetch("双色球", 0);
    EXPECT_TRUE(outcome.newer);
    EXPECT_EQ(outcome.text(), "2024051 01,02 ");
}

TEST_F(fetcher_test, chinese_feed_text_arrives_as_utf8) {
    server.set_reply({200, feed_document(draw_row("2024051", "红01,02|蓝07", "2024年05月07日 星期二"))});
    const fetch_outcome outcome = fetch("双色球", 0);
    EXPECT_TRUE(outcome.newer);
    EXPECT_EQ(outcome.text(), "2024051 红01,02|蓝07 2024年05月07日 星期二");
}

TEST_F(fetcher_test, a_document_declared_utf8_is_read_as_utf8) {
    // Built by hand because feed_document would turn the text into GBK and contradict the
    // declaration.
    server.set_reply({200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xml>" +
                               draw_row("2024051", "01", "2024年05月07日") + "</xml>"});
    const fetch_outcome outcome = fetch("双色球", 0);
    EXPECT_TRUE(outcome.newer);
    EXPECT_EQ(outcome.text(), "2024051 01 2024年05月07日");
}

TEST_F(fetcher_test, only_the_first_child_of_the_root_is_read) {
    // Element names play no part; whitespace between nodes is no node.
    server.set_reply({200, feed_document("\n  " + draw_row("2024040", "9", "old") + draw_row("2024051", "1", "new"))});
    // The older draw stands first and is the one returned: the library doesn't search for the
    // highest issue.
    EXPECT_EQ(fetch("双色球", 0).text(), "2024040 9 old");
}

TEST_F(fetcher_test, unreadable_feeds_give_false_and_leave_the_buffer_untouched) {
    struct bad_case {
        const char* what;
        feed_reply reply;
    };
    const std::string good = feed_document(newest_row);
    // Most cases spoil one thing in an otherwise readable document. The 404 and 500 replies carry
    // a good body, so the status alone must refuse them. The \x81 is appended after the conversion
    // as a GBK lead byte with nothing following. The oversized comment, 1,126,400 bytes, comes
    // after a good row, so only the size can be the reason. Numbers too long for the buffer are
    // refused, whereas a long time is cut.
    const bad_case cases[] = {
        {"not found", {404, good}},
        {"server error", {500, good}},
        {"empty answer", {200, ""}},
        {"not xml", {200, "hello, this is no feed"}},
        {"cut off document", {200, good.substr(0, good.size() / 2)}},
        {"html error page", {200, "<html><body><h1>Service unavailable</h1></body></html>"}},
        {"empty list", {200, feed_document("")}},
        {"root only", {200, "<xml/>"}},
        {"comment before the newest draw", {200, feed_document("<!-- list -->" + std::string(newest_row))}},
        {"text before the newest draw", {200, feed_document("draws:" + std::string(newest_row))}},
        {"draw without issue", {200, feed_document(R"(<row opencode="01" opentime="t"/>)")}},
        {"empty issue", {200, feed_document(draw_row("", "01", "t"))}},
        {"issue with a letter", {200, feed_document(draw_row("20240a1", "01", "t"))}},
        {"negative issue", {200, feed_document(draw_row("-2024051", "01", "t"))}},
        {"issue with blanks", {200, feed_document(draw_row(" 2024051", "01", "t"))}},
        {"chinese issue", {200, feed_document(draw_row("第2024051期", "01", "t"))}},
        {"bytes that are not GBK", {200, feed_document(draw_row("2024051", "01", "t")) + "\x81"}},
        {"numbers longer than the buffer", {200, feed_document(draw_row("2024051", std::string(300, '1'), "t"))}},
        {"document over the size cap",
         {200, feed_document(std::string(newest_row) + "<!--" + std::string(1100 * 1024, 'x') + "-->")}},
        {"undeclared entity",
         {200, "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><xml><row expect=\"&e;\"/></xml>"}},
    };
    for (const bad_case& c : cases) {
        SCOPED_TRACE(c.what);
        server.set_reply(c.reply);
        const fetch_outcome outcome = fetch("双色球", 0);
        EXPECT_FALSE(outcome.newer);
        EXPECT_TRUE(outcome.untouched());
    }
}

TEST_F(fetcher_test, a_long_time_is_cut_to_fit_the_buffer_on_a_character_boundary) {
    // 13 bytes before the time leave 241 for it: 80 three-byte characters fit, the 81st does not.
    std::string chinese_time;
    // 81 characters need 243 bytes and only 241 are left; 80 take 240, so the last free byte stays
    // unused rather than holding a third of a character.
    for (int i = 0; i < 81; ++i) chinese_time += "年";
    server.set_reply({200, feed_document(draw_row("20240510", "1,2", chinese_time))});
    const fetch_outcome outcome = fetch("双色球", 0);
    EXPECT_TRUE(outcome.newer);
    std::string expected = "20240510 1,2 ";
    for (int i = 0; i < 80; ++i) expected += "年";
    EXPECT_EQ(outcome.text(), expected);
    EXPECT_EQ(outcome.buffer[expected.size()], '\0');

    // Exactly 254 bytes fit whole.
    server.set_reply({200, feed_document(draw_row("20240510", "1,2", std::string(241, 't')))});
    // 13 + 241 = 254 bytes of text, with the terminating zero at index 254.
    EXPECT_EQ(fetch("双色球", 0).text().size(), 254u);
    server.set_reply({200, feed_document(draw_row("20240510", "1,2", std::string(500, 't')))});
    const fetch_outcome cut = fetch("双色球", 0);
    EXPECT_EQ(cut.text(), "20240510 1,2 " + std::string(241, 't'));
    EXPECT_EQ(cut.buffer[254], '\0');
}

TEST_F(fetcher_test, unreachable_feed_gives_false_and_the_next_call_works) {
    ::setenv("NADREL_FEED_BASE", ("http://127.0.0.1:" + std::to_string(unused_local_port())).c_str(), 1);
    fetch_outcome outcome = fetch("双色球", 0);
    EXPECT_FALSE(outcome.newer);
    EXPECT_TRUE(outcome.untouched());

    ::setenv("NADREL_FEED_BASE", server.base_address().c_str(), 1);
    // The same loaded library must recover once the address is good again, so a failed call may
    // leave no state that blocks the next.
    outcome = fetch("双色球", 2024050);
    EXPECT_TRUE(outcome.newer);
    EXPECT_EQ(outcome.text(), newest_text);
}

TEST_F(fetcher_test, a_feed_that_never_answers_gives_false_within_the_time_out) {
    ::setenv("NADREL_TIMEOUT_MS", "300", 1);
    server.set_reply({200, "", true});
    const auto start = std::chrono::steady_clock::now();
    const fetch_outcome outcome = fetch("双色球", 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(outcome.newer);
    EXPECT_TRUE(outcome.untouched());
    EXPECT_EQ(server.paths().size(), 1u);  // it did ask
    // Ten times the 300 ms set above leaves room for a slow machine, yet stays under the 5000 ms
    // from SetUp, so a library that ignored the shorter setting would fail.
    EXPECT_LT(elapsed, std::chrono::seconds(3));
}

TEST_F(fetcher_test, base_addresses_other_than_http_make_no_request) {
    // Cuts off the scheme and host, leaving the colon and the port.
    const std::string port = server.base_address().substr(std::string("http://127.0.0.1").size());
    // Three of these, the ftp one, the one without a scheme and the one with a query, still name
    // the running server's port, so a request sent there by mistake would show up in its paths.
    const std::vector<std::string> bases = {
        "", "ftp://127.0.0.1" + port, "file:///etc", "127.0.0.1" + port, server.base_address() + "/?q=", "http://"};
    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        ::setenv("NADREL_FEED_BASE", base.c_str(), 1);
        const fetch_outcome outcome = fetch("双色球", 0);
        EXPECT_FALSE(outcome.newer);
        EXPECT_TRUE(outcome.untouched());
    }
    EXPECT_TRUE(server.paths().empty());

    // A trailing slash on a good base is dropped rather than doubled.
    ::setenv("NADREL_FEED_BASE", (server.base_address() + "/").c_str(), 1);
    EXPECT_TRUE(fetch("双色球", 0).newer);
    EXPECT_EQ(server.paths(), std::vector<std::string>{zor_path});
}

TEST_F(fetcher_test, null_arguments_are_refused_without_a_request) {
    std::array<char, NADREL_RESULT_BUFFER_SIZE> buffer{};
    // Called directly, since fetch can't pass a null buffer or name.
    EXPECT_FALSE(entry_point()(nullptr, nullptr, nullptr, "双色球", 0));
    EXPECT_FALSE(entry_point()(nullptr, nullptr, buffer.data(), nullptr, 0));
    EXPECT_TRUE(server.paths().empty());
}

}  // namespace

// The server information text: its tagged fields, the two ticker lists, the update offer, and the
// fetch itself against a local server.
#include <string>

#include <gtest/gtest.h>

#include "store/procinfo.h"
#include "platform/text_codec.h"
#include "shell/http_client.h"
#include "shell/self_update.h"
#include "shell/server_info.h"
#include "support/platform/feed_server.h"

namespace {

// The version list, the address, both notice lists and the version number are shared by the
// process. TearDown repeats SetUp, so the tests start from empty values and also leave none behind
// for tests elsewhere in the same program.
class server_info_test : public ::testing::Test {
protected:
    void SetUp() override {
        server_version_list().clear();
        server_download_url().clear();
        clear_notices(notice_list1());
        clear_notices(notice_list2());
        data_version = 1.0;
    }
    void TearDown() override { SetUp(); }
};

TEST_F(server_info_test, fields_lie_between_the_first_opening_and_the_first_closing_tag) {
    EXPECT_EQ(tag_field("x download:a,b,2,r:download y", "download"), "a,b,2,r");
    EXPECT_EQ(tag_field("download:a,b,2,r", "download"), "");       // no closing tag
    EXPECT_EQ(tag_field("a:download download:b", "download"), "");  // closing before opening
    // An empty field gives the same result as a missing one, so a caller cannot tell the two
    // apart.
    EXPECT_EQ(tag_field("download::download", "download"), "");
    // The two tags differ only in their last digit, and the whole tag must match: the first
    // field's closing tag must not end the second.
    EXPECT_EQ(tag_field("21info1:x:21info1 21info2:y:21info2", "21info2"), "y");
}

TEST_F(server_info_test, two_ticker_items_parse_with_their_links_and_start_at_the_first) {
    // A position left from a longer list would point past the two new items, so filling the list
    // must set it back to 0.
    notice_list1().current = 3;
    // Text between two items, like "between" here, belongs to neither and is dropped.
    apply_server_info("21info1:{{{A|||L1}}} between {{{B|||L2}}}:21info1");
    ASSERT_EQ(notice_list1().count, 2);
    EXPECT_EQ(notice_list1().items[0].text, "A");
    EXPECT_EQ(notice_list1().items[0].link, "L1");
    EXPECT_EQ(notice_list1().items[1].text, "B");
    EXPECT_EQ(notice_list1().items[1].link, "L2");
    EXPECT_EQ(notice_list1().current, 0);
    EXPECT_EQ(notice_list2().count, 0);
}

TEST_F(server_info_test, ticker_lists_keep_at_most_fifty_items_and_an_unclosed_item_has_no_link) {
    std::string many;
    // Sixty items go in and the first fifty are kept, so the last one is t49; the surplus is
    // dropped and does not push out earlier ones.
    for (int i = 0; i < 60; ++i) many += "{{{t" + std::to_string(i) + "|||l}}}";
    fill_notices(notice_list2(), many);
    EXPECT_EQ(notice_list2().count, 50);
    EXPECT_EQ(notice_list2().items[49].text, "t49");
    // The last item breaks off inside its link. Its text is complete and is kept, but the partial
    // "L2" is not used as a link.
    fill_notices(notice_list1(), "{{{A|||L1}}}{{{B|||L2");
    ASSERT_EQ(notice_list1().count, 2);
    EXPECT_EQ(notice_list1().items[1].text, "B");
    EXPECT_EQ(notice_list1().items[1].link, "");
}

TEST_F(server_info_test, a_missing_closing_download_tag_offers_nothing) {
    apply_server_info("download:orvanta,orvanta,9.5,r dlfrom:http://x/:dlfrom");
    EXPECT_EQ(server_version_list(), "");
    EXPECT_EQ(server_download_url(), "http://x/");
    EXPECT_FALSE(update_available());
}

TEST_F(server_info_test, only_a_version_above_the_installed_one_is_offered) {
    data_version = 2.5;
    server_version_list() = "a.bin,a.bin,2.5,r";
    EXPECT_FALSE(update_available());
    // Of the three entries only b.bin counts: a.bin equals the installed 2.5, and "short,2.9" has
    // too few fields. That last one must not raise the highest version either, which stays at 2.51
    // and not 2.9.
    server_version_list() = "a.bin,a.bin,2.5,r|b.bin,b.bin,2.51,n|short,2.9";
    EXPECT_TRUE(update_available());
    const update_plan plan = plan_update(server_version_list(), data_version);
    ASSERT_EQ(plan.entries.size(), 1u);
    EXPECT_EQ(plan.entries[0].name, "b.bin");
    EXPECT_FALSE(plan.entries[0].run);
    EXPECT_DOUBLE_EQ(plan.highest, 2.51);
}

TEST_F(server_info_test, no_server_address_makes_no_request) {
    feed_server server;
    auto http = make_http_client();
    // An empty address has a status of its own, no_server, so it can be told from a request that
    // failed. The running server proves that nothing was sent.
    EXPECT_EQ(fetch_server_info(2000, *http, ""), fetch_status::no_server);
    EXPECT_TRUE(server.paths().empty());
    note_missing_server();
    ASSERT_EQ(notice_list1().count, 2);
    EXPECT_EQ(notice_list1().items[1].text, no_server_notice);
}

TEST_F(server_info_test, server_addresses_are_plain_web_bases) {
    // The closing slash is removed, because the paths joined to the base begin with one
    // themselves. The scheme is recognised in capitals too and is returned as written.
    EXPECT_EQ(checked_web_base("http://example.test/"), "http://example.test");
    EXPECT_EQ(checked_web_base("HTTPS://example.test/base"), "HTTPS://example.test/base");
    for (const char* bad : {"", "ftp://x", "file:///etc", "http://", "http://x?y", "http://a b", "javascript:x"})
        EXPECT_EQ(checked_web_base(bad), "") << bad;
}

TEST_F(server_info_test, the_fetched_text_fills_the_lists_from_gbk) {
    feed_server server;
    server.set_reply_for(server_info_path,
                         {200,
                          utf8_to_gbk("download:a,b,3,r:download dlfrom:http://h/f/:dlfrom "
                                      "21info1:{{{最新公告|||http://h/1}}}{{{第二条|||http://h/2}}}:21info1"
                                      "21info2:{{{跑马灯|||}}}:21info2"),
                          false});
    auto http = make_http_client();
    ASSERT_EQ(fetch_server_info(5000, *http, server.base_address()), fetch_status::done);
    // Exactly one request goes out, to the fixed path below the base address.
    EXPECT_EQ(server.paths(), std::vector<std::string>{"/cpdata/11x5.txt"});
    EXPECT_EQ(server_version_list(), "a,b,3,r");
    EXPECT_EQ(server_download_url(), "http://h/f/");
    ASSERT_EQ(notice_list1().count, 2);
    EXPECT_EQ(notice_list1().items[0].text, "最新公告");
    EXPECT_EQ(notice_list1().items[1].link, "http://h/2");
    // The ticker item has an empty link and is still taken, so a notice may consist of text alone.
    ASSERT_EQ(notice_list2().count, 1);
    EXPECT_EQ(notice_list2().items[0].text, "跑马灯");
}

TEST_F(server_info_test, a_failed_oversized_or_refused_answer_changes_nothing) {
    // The values set here are markers: a failed fetch must leave the earlier lists standing and
    // not clear them before the answer is known to be good.
    server_version_list() = "kept";
    add_notice(notice_list1(), "kept", "");
    feed_server server;
    auto http = make_http_client();
    // The body holds a valid offer, so the test would notice if the text were used in spite of
    // status 500.
    server.set_reply({500, "download:x,y,9,r:download", false});
    EXPECT_EQ(fetch_server_info(5000, *http, server.base_address()), fetch_status::failed);
    feed_reply oversized;
    // The filler alone is one byte over the cap, and the valid offer comes behind it. Reading on
    // past the cap would replace "kept" with that offer.
    oversized.body.assign(server_info_size_cap + 1, 'x');
    oversized.body += "download:x,y,9,r:download";
    server.set_reply(oversized);
    EXPECT_EQ(fetch_server_info(5000, *http, server.base_address()), fetch_status::failed);
    EXPECT_EQ(fetch_server_info(5000, *http, "http://127.0.0.1:" + std::to_string(unused_local_port())),
              fetch_status::failed);
    EXPECT_EQ(server_version_list(), "kept");
    EXPECT_EQ(notice_list1().count, 1);
}

TEST_F(server_info_test, a_server_that_stops_answering_ends_in_the_time_out) {
    feed_server server;
    server.set_reply({200, "", true});
    auto http = make_http_client();
    // The server takes the request but holds back its answer, so the call returns only because of
    // the limit given as its first argument. The outcome is the same failed status as for a
    // refused connection.
    EXPECT_EQ(fetch_server_info(1000, *http, server.base_address()), fetch_status::failed);
}

TEST_F(server_info_test, a_link_is_reachable_only_on_status_200) {
    feed_server server;
    auto http = make_http_client();
    server.set_reply({200, "<html/>", false});
    EXPECT_TRUE(url_reachable(server.base_address() + "/Assist/BonusVideo.aspx?lt=4", *http));
    server.set_reply({404, "", false});
    EXPECT_FALSE(url_reachable(server.base_address() + "/x", *http));
    // An address that is not a web address gives false just as a closed port does, and neither
    // raises an exception.
    EXPECT_FALSE(url_reachable("about:blank", *http));
    EXPECT_FALSE(url_reachable("http://127.0.0.1:" + std::to_string(unused_local_port()) + "/", *http));
}

}  // namespace

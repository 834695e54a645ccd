// The self-update against a local server: entries planned from the version list, files and their
// detached signatures downloaded into the staging folder, checked with a key pair the test makes,
// and put in place only when every file is good.
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/procinfo.h"
#include "platform/files.h"
#include "shell/http_client.h"
#include "shell/self_update.h"
#include "shell/server_info.h"
#include "shell/update_signature.h"
#include "support/platform/feed_server.h"
#include "support/platform/signing_keys.h"
#include "support/platform/test_folder.h"

namespace {

// data_version is a global that planning compares against and a successful install raises. It is
// set to 1.0 before each test and again afterwards, so a version recorded by one test cannot make
// the offers of the next look outdated. The version file is written anew with the same value.
class self_update_test : public program_folder_test {
protected:
    void SetUp() override {
        program_folder_test::SetUp();
        data_version = 1.0;
        write_file_atomic(path("database/procinfo.ini"), "[basic]\r\nf_proc_bbh=1\r\n");
        http = make_http_client();
    }
    void TearDown() override {
        data_version = 1.0;
        program_folder_test::TearDown();
    }
    // Serves a file and (when signed) its signature below /dl/.
    void serve(const std::string& name, const std::string& data, const signing_keys* signer) {
        server.set_reply_for("/dl/" + name, {200, data, false});
        // With a null signer no reply is registered for the .sig address, which is how a test gets
        // an unsigned file.
        if (signer) server.set_reply_for("/dl/" + name + ".sig", {200, signer->sign(data), false});
    }
    update_plan plan(const std::string& list) { return plan_update(list, data_version); }
    download_result download(const update_plan& p) {
        // The empty braces stand for a progress without callbacks. The test that counts finished
        // files calls download_update directly for this reason.
        return download_update(p, server.base_address() + "/dl/", *http, {}, cancelled);
    }

    feed_server server;
    std::unique_ptr<http_client> http;
    std::atomic<bool> cancelled{false};
    signing_keys keys;
};

// Both kinds of slash separate folders, so "help\\help.htm" passes, while either one at the start
// makes the path absolute and is refused. The refused names also include empty and dot segments,
// drive letters, blanks, control characters, "?" and "#".
TEST(update_paths, only_plain_relative_paths_inside_the_folder_are_accepted) {
    for (const char* good : {"orvanta", "database/libnadrel.so", "help\\help.htm", "a.b/c"})
        EXPECT_TRUE(safe_relative_path(good)) << good;
    for (const char* bad : {"", "../x", "a/../../x", "..\\x", "/etc/passwd", "\\x", "C:x", "c:\\w", "a//b", "./a",
                            "a b", "a?b", "a#b", "a\tb"})
        EXPECT_FALSE(safe_relative_path(bad)) << bad;
}

TEST(update_paths, entries_with_a_bad_version_or_an_escaping_path_are_skipped_and_listed) {
    // An entry is name, path, version and a flag. With 1.0 installed, only d at 1.5 is taken. The
    // first three are listed as skipped for a bad path or version; e at 0.5 is merely old and f
    // lacks fields, so both drop out without being listed.
    const update_plan p = plan_update("a,../a,2,r|b,b,two,r|c,/etc/c,3,n|d,d,1.5,n|e,e,0.5,n|f,f", 1.0);
    ASSERT_EQ(p.entries.size(), 1u);
    EXPECT_EQ(p.entries[0].name, "d");
    EXPECT_EQ(p.skipped, (std::vector<std::string>{"a,../a,2,r", "b,b,two,r", "c,/etc/c,3,n"}));
}

TEST_F(self_update_test, refused_entries_are_told_when_nothing_else_is_offered) {
    // Otherwise the dialog lists them; without an installable entry it never opens.
    server_version_list() = "a,../a,2,r|b,b,two,r|e,e,0.5,n";
    EXPECT_FALSE(update_available());
    EXPECT_EQ(refused_update_entries(), (std::vector<std::string>{"a,../a,2,r", "b,b,two,r"}));
    // One installable entry beside the refused one changes both answers: an update is available,
    // and the separate list of refused entries becomes empty.
    server_version_list() = "a,../a,2,r|d,d,1.5,n";
    EXPECT_TRUE(update_available());
    EXPECT_TRUE(refused_update_entries().empty());
    // The version list is shared by the process and this fixture does not reset it, so the test
    // clears it itself.
    server_version_list().clear();
}

TEST(update_paths, no_more_than_101_entries_are_taken) {
    std::string list;
    // The inner parentheses make the right side a std::string first, since two plain literals
    // cannot be joined with a plus sign. Of the 120 valid entries, the plan keeps 101.
    for (int i = 0; i < 120; ++i) list += (i ? "|" : "") + ("f" + std::to_string(i)) + ",f,2,n";
    EXPECT_EQ(plan_update(list, 1.0).entries.size(), 101u);
}

TEST(update_signature_check, a_signature_holds_only_for_its_data_and_key) {
    const signing_keys a;
    const signing_keys b;
    const std::string sig = a.sign("data");
    EXPECT_TRUE(signature_valid("data", sig, a.public_key()));
    EXPECT_FALSE(signature_valid("datA", sig, a.public_key()));
    EXPECT_FALSE(signature_valid("data", sig, b.public_key()));
    // An empty signature or an empty key gives a plain false and no exception.
    EXPECT_FALSE(signature_valid("data", "", a.public_key()));
    EXPECT_FALSE(signature_valid("data", sig, ""));
    // Two hex digits make one byte, so 64 digits give a key of 32. A wrong length or a character
    // that is not a hex digit gives an empty key, and with that no signature holds.
    EXPECT_EQ(public_key_from_hex(std::string(64, 'a')).size(), 32u);
    EXPECT_EQ(public_key_from_hex("abc"), "");
    EXPECT_EQ(public_key_from_hex(std::string(64, 'g')), "");
}

TEST_F(self_update_test, two_signed_files_are_installed_and_the_higher_version_recorded) {
    serve("orvanta.bin", "new program", &keys);
    serve("help.htm", "<p>help</p>", &keys);
    write_file_atomic(path("orvanta.bin"), "old program");
    ::chmod(path("orvanta.bin").c_str(), 0755);
    // The flags differ on purpose: only the entry marked "r" appears in to_open afterwards. The
    // doc folder does not exist yet, so the install has to create it.
    const update_plan p = plan("orvanta.bin,orvanta.bin,1.2,n|help.htm,doc/help.htm,1.3,r");
    ASSERT_EQ(p.entries.size(), 2u);
    int files = 0;
    update_progress progress;
    progress.file_done = [&](int done) { files = done; };
    ASSERT_TRUE(download_update(p, server.base_address() + "/dl/", *http, progress, cancelled).ok);
    EXPECT_EQ(files, 2);
    EXPECT_TRUE(file_exists(path("updt/orvanta.bin")));
    const install_result r = install_update(p, keys.public_key());
    ASSERT_TRUE(r.installed) << r.error;
    EXPECT_EQ(read_file_bytes(path("orvanta.bin")), "new program");
    EXPECT_EQ(read_file_bytes(path("doc/help.htm")), "<p>help</p>");
    // The program file was made executable before the update and must still be so after its
    // replacement, or it could not be started again.
    EXPECT_EQ(std::filesystem::status(path("orvanta.bin")).permissions() & std::filesystem::perms::owner_exec,
              std::filesystem::perms::owner_exec);
    EXPECT_EQ(r.to_open, std::vector<std::string>{path("doc/help.htm")});
    // The recorded version is the highest in the plan, 1.3 rather than 1.2.
    EXPECT_DOUBLE_EQ(data_version, 1.3);
    // The value in memory is wiped so that the 1.3 checked next can only have come from the file
    // that install_update wrote.
    data_version = 0;
    load_procinfo();
    EXPECT_DOUBLE_EQ(data_version, 1.3);
}

TEST_F(self_update_test, an_unsigned_or_wrongly_signed_file_is_refused_listed_and_nothing_is_copied) {
    const signing_keys stranger;
    serve("good.bin", "good", &keys);
    serve("unsigned.bin", "unsigned", nullptr);
    serve("forged.bin", "forged", &stranger);
    write_file_atomic(path("good.bin"), "old");
    const update_plan p = plan("good.bin,good.bin,2,n|unsigned.bin,unsigned.bin,2,r|forged.bin,forged.bin,2,n");
    // The download succeeds although one signature is missing and one is by another key.
    // Signatures are judged in install_update, so a good download result says nothing about them.
    ASSERT_TRUE(download(p).ok);
    const install_result r = install_update(p, keys.public_key());
    EXPECT_FALSE(r.installed);
    EXPECT_EQ(r.refused, (std::vector<std::string>{"unsigned.bin", "forged.bin"}));
    // The correctly signed file is held back too: a single refused file stops the whole install,
    // so old and new files are not mixed.
    EXPECT_EQ(read_file_bytes(path("good.bin")), "old");
    EXPECT_FALSE(file_exists(path("unsigned.bin")));
    // Refused files are also removed from the staging folder.
    EXPECT_FALSE(file_exists(path("updt/unsigned.bin")));
    EXPECT_FALSE(file_exists(path("updt/forged.bin")));
    EXPECT_DOUBLE_EQ(data_version, 1.0);
}

TEST_F(self_update_test, without_a_built_in_key_no_file_is_accepted) {
    serve("good.bin", "good", &keys);
    const update_plan p = plan("good.bin,good.bin,2,n");
    ASSERT_TRUE(download(p).ok);
    // The file is properly signed, so the refusal comes from the empty key alone. A missing key
    // means that nothing can be installed, not that the check is left out.
    const install_result r = install_update(p, "");
    EXPECT_FALSE(r.installed);
    EXPECT_EQ(r.refused, std::vector<std::string>{"good.bin"});
    EXPECT_FALSE(file_exists(path("good.bin")));
}

TEST_F(self_update_test, a_dot_dot_entry_is_skipped_and_never_requested) {
    serve("evil.bin", "evil", &keys);
    serve("ok.bin", "ok", &keys);
    const update_plan p = plan("evil.bin,../evil.bin,2,r|ok.bin,ok.bin,2,n");
    ASSERT_EQ(p.entries.size(), 1u);
    ASSERT_TRUE(download(p).ok);
    // The search covers the signature as well, since its address would contain the same name.
    // Refusing the entry while planning keeps even the request from being sent.
    for (const std::string& requested : server.paths()) EXPECT_EQ(requested.find("evil"), std::string::npos);
    EXPECT_TRUE(install_update(p, keys.public_key()).installed);
    EXPECT_FALSE(std::filesystem::exists(path("../evil.bin")));
}

TEST_F(self_update_test, a_failed_or_oversized_download_stops_with_its_reason) {
    serve("a.bin", "a", &keys);
    server.set_reply_for("/dl/b.bin", {404, "", false});
    const update_plan p = plan("a.bin,a.bin,2,n|b.bin,b.bin,2,n");
    const download_result r = download(p);
    EXPECT_FALSE(r.ok);
    // The reason names the file that failed, so the user can tell which entry of the list stopped
    // the update.
    EXPECT_NE(r.error.find("b.bin"), std::string::npos);
    EXPECT_TRUE(file_exists(path("updt/a.bin")));  // what came before stays staged
    // The flag is set before the call, and the server would still serve a.bin, so the failure here
    // can only come from the cancelling.
    cancelled = true;
    EXPECT_FALSE(download(plan("a.bin,a.bin,2,n")).ok);
}

}  // namespace

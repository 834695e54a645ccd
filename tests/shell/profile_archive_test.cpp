// The user-profile archive: its exact bytes, a round trip, the result codes of bad headers,
// archives from outside that try to write elsewhere, lie about sizes or carry damaged streams, and
// a load killed at any step that the next start turns into one whole profile.
#include <zlib.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/folder_swap.h"
#include "platform/text_codec.h"
#include "shell/profile_archive.h"
#include "support/platform/test_folder.h"

namespace fs = std::filesystem;

namespace {

// compressBound gives the largest size the stream can need, and compress2 then overwrites size
// with the real one, to which the string is cut. Level 9 matters: one test compares these bytes
// with what pack_folder wrote, and another level could give a different stream.
std::string zlib_stream(const std::string& content) {
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
              static_cast<uLong>(content.size()), 9);
    out.resize(size);
    return out;
}

// Lowest byte first, whatever the byte order of the machine. The cast to unsigned gives negative
// values a defined bit pattern: -5 becomes FB FF FF FF, which the test of damaged archives puts in
// as a list length.
std::string le32(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return s;
}

struct entry {
    std::string line;  // "path|size" as the list holds it (UTF-8 here)
    std::string data;  // the packed bytes
};

// An archive with exactly these list lines and packed data.
std::string archive_of(const std::vector<entry>& entries) {
    // The packed data is joined without separators, so a reader can find the start of an entry
    // only by adding up the sizes in the list lines before it.
    std::string list, data;
    for (const entry& e : entries) {
        list += utf8_to_gbk(e.line) + "\r\n";
        data += e.data;
    }
    // The list length counts GBK bytes, so it is taken after the conversion. The header is one
    // length byte for the magic, the three magic letters, a version byte and the four length
    // bytes, so the list starts at offset 9.
    return std::string("\x03qvx\x01", 5) + le32(static_cast<int32_t>(list.size())) + list + data;
}

// The size in the line is that of the packed stream, not of the content. Tests that need a wrong
// or absent size write the entry by hand instead.
entry packed(const std::string& path, const std::string& content) {
    const std::string z = zlib_stream(content);
    return {path + "|" + std::to_string(z.size()), z};
}

class profile_archive_test : public program_folder_test {
protected:
    std::string write_archive(const std::string& bytes) {
        write_file_atomic(path("p.sst"), bytes);
        return path("p.sst");
    }
    // Every file below the test's program folder, relative, sorted.
    std::vector<std::string> files_below(const std::string& relative) {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(path(relative)))
            if (e.is_regular_file()) out.push_back(fs::relative(e.path(), path(relative)).generic_string());
        // A directory iterator promises no order, so the names are sorted to make them comparable.
        // The sort goes by bytes, which puts "Empty.txt" before "a.ini".
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(profile_archive_test, a_folder_with_a_subfolder_packs_in_walk_order_and_unpacks_whole) {
    make_folders(path("save/sub"));
    write_file_atomic(path("save/a.ini"), "[tdsh]\r\ni_hmsh_fa=3\r\n");
    write_file_atomic(path("save/sub/b.xml"), std::string(5000, 'x') + "<a/>");
    // An empty file is packed as well: its zlib stream is not empty, so its list line carries a
    // size above zero and the file comes back on unpacking.
    write_file_atomic(path("save/Empty.txt"), "");
    EXPECT_EQ(pack_folder(path("save/"), path("p.sst")), 3);

    const std::string bytes = read_file_bytes(path("p.sst"));
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x03qvx\x01", 5));
    const std::string a = zlib_stream("[tdsh]\r\ni_hmsh_fa=3\r\n");
    const std::string e = zlib_stream("");
    const std::string b = zlib_stream(std::string(5000, 'x') + "<a/>");
    // The expected order is that of the archive, not of a byte sort: "a.ini" stands before
    // "Empty.txt", and the file in the subfolder comes last, with a backslash in its path.
    const std::string list = "a.ini|" + std::to_string(a.size()) + "\r\nEmpty.txt|" + std::to_string(e.size()) +
                             "\r\nsub\\b.xml|" + std::to_string(b.size()) + "\r\n";
    EXPECT_EQ(bytes.substr(5, 4), le32(static_cast<int32_t>(list.size())));
    EXPECT_EQ(bytes.substr(9, list.size()), list);
    EXPECT_EQ(bytes.substr(9 + list.size()), a + e + b);  // level 9 streams, as zlib itself makes them

    EXPECT_EQ(unpack_folder(path("restored"), path("p.sst")), 3);
    EXPECT_EQ(files_below("restored"), (std::vector<std::string>{"Empty.txt", "a.ini", "sub/b.xml"}));
    EXPECT_EQ(read_file_bytes(path("restored/a.ini")), read_file_bytes(path("save/a.ini")));
    EXPECT_EQ(read_file_bytes(path("restored/sub/b.xml")), read_file_bytes(path("save/sub/b.xml")));
    EXPECT_EQ(file_size(path("restored/Empty.txt")), 0);
}

TEST_F(profile_archive_test, an_empty_folder_packs_to_nine_bytes_and_unpacks_to_nothing) {
    make_folders(path("empty"));
    EXPECT_EQ(pack_folder(path("empty"), path("p.sst")), 0);
    // The length 9 has to be given, since a string built from the literal alone would end at the
    // first zero byte. Five header bytes and a list length of zero make up the whole archive.
    EXPECT_EQ(read_file_bytes(path("p.sst")), std::string("\x03qvx\x01\0\0\0\0", 9));
    EXPECT_EQ(unpack_folder(path("out"), path("p.sst")), 0);
    // Unpacking nothing does not even create the target folder.
    EXPECT_FALSE(fs::exists(path("out")));
}

TEST_F(profile_archive_test, a_missing_folder_writes_no_archive) {
    // The result 0 is the same as for an empty folder. The difference is that an empty folder
    // leaves a nine-byte archive and a missing one leaves no file.
    EXPECT_EQ(pack_folder(path("nothing"), path("p.sst")), 0);
    EXPECT_FALSE(file_exists(path("p.sst")));
}

TEST_F(profile_archive_test, names_that_repeat_the_folder_keep_their_place_and_unicode_names_travel_as_gbk) {
    make_folders(path("save/save"));
    // The subfolder has the same name as the packed folder. Its entry must stay "save\x.ini";
    // cutting the folder name out wherever it occurs would turn it into "x.ini" and unpack it one
    // level too high.
    write_file_atomic(path("save/save/x.ini"), "1");
    write_file_atomic(path("save/方案.xml"), "2");
    EXPECT_EQ(pack_folder(path("save"), path("p.sst")), 2);
    const std::string bytes = read_file_bytes(path("p.sst"));
    EXPECT_NE(bytes.find("save\\x.ini|"), std::string::npos);
    EXPECT_NE(bytes.find(utf8_to_gbk("方案.xml|")), std::string::npos);
    EXPECT_EQ(unpack_folder(path("out"), path("p.sst")), 2);
    EXPECT_EQ(files_below("out"), (std::vector<std::string>{"save/x.ini", "方案.xml"}));
}

TEST_F(profile_archive_test, links_and_the_archive_itself_are_left_out) {
    make_folders(path("outside"));
    write_file_atomic(path("outside/secret.txt"), "s");
    write_file_atomic(path("save/a.ini"), "a");
    // One link to a folder and one to a file, both pointing out of the packed folder. Following
    // either would carry secret.txt into the archive and raise the count above 1.
    fs::create_directory_symlink(path("outside"), path("save/link"));
    fs::create_symlink(path("outside/secret.txt"), path("save/file_link"));
    // The target archive already exists inside the folder being packed, so the walk meets it. It
    // must be neither counted nor packed into itself.
    write_file_atomic(path("save/old.sst"), "an earlier profile");
    EXPECT_EQ(pack_folder(path("save"), path("save/old.sst")), 1);
    EXPECT_EQ(unpack_folder(path("out"), path("save/old.sst")), 1);
    EXPECT_EQ(files_below("out"), (std::vector<std::string>{"a.ini"}));
}

TEST_F(profile_archive_test, header_results) {
    // A missing archive gives 0, the same result as an empty one or one shorter than five bytes. A
    // caller cannot tell these cases apart by the result alone.
    EXPECT_EQ(unpack_folder(path("out"), path("missing.sst")), 0);
    const struct {
        std::string bytes;
        int result;
    } cases[] = {
        {std::string("\x03qvx", 4), 0},               // shorter than 5 bytes
        {std::string("\x03qvz\x01\0\0\0\0", 9), -1},  // magic
        {std::string("\x02qvx\x01\0\0\0\0", 9), -1},  // magic length
        {std::string("\x03qvx\x02\0\0\0\0", 9), -2},  // version
        {std::string("\x04QVX\x02", 5), -2},          // the version test wins over the magic
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unpack_folder(path("out"), write_archive(c.bytes)), c.result) << c.result;
        // A refused header must leave no trace, so the target folder is not created before the
        // header has been accepted.
        EXPECT_FALSE(fs::exists(path("out")));
    }
}

TEST_F(profile_archive_test, entries_that_would_leave_the_folder_are_read_past_and_never_written) {
    make_folders(path("save"));
    make_folders(path("elsewhere"));
    // The link already sits in the target folder before the load. A path such as "link\x" looks
    // harmless as text, yet writing it would put the file into elsewhere, so checking the text of
    // the path alone is not enough.
    fs::create_directory_symlink(path("elsewhere"), path("save/link"));
    const std::string bytes = archive_of({
        packed("..\\x", "escape"),
        packed("../x", "escape"),
        packed("sub\\..\\..\\x", "escape"),
        packed("\\x", "absolute"),
        packed("/tmp/orvanta-archive-test-x", "absolute"),
        packed("C:\\x", "drive"),
        packed("a\tb", "control character"),
        packed("link\\x", "through a link"),
        packed("link\\deeper\\x", "through a link"),
        packed("", "no name"),
        {"zero|0", ""},
        {"nosize", ""},
        packed(".\\kept.ini", "ok"),
    });
    // The result counts the list entries met, not the files written: twelve of the thirteen are
    // passed over and still counted.
    EXPECT_EQ(unpack_folder(path("save"), write_archive(bytes)), 13);
    EXPECT_EQ(files_below("save"), (std::vector<std::string>{"kept.ini"}));
    // The accepted entry comes last. Its content is right only if the packed bytes of the entries
    // passed over were skipped by their exact sizes; one byte off and the stream would not
    // inflate.
    EXPECT_EQ(read_file_bytes(path("save/kept.ini")), "ok");
    EXPECT_FALSE(fs::exists(path("x")));
    EXPECT_FALSE(fs::exists("/tmp/orvanta-archive-test-x"));
    // The recursive walk in files_below does not enter linked folders, so the link's target needs
    // a check of its own.
    EXPECT_TRUE(fs::is_empty(path("elsewhere")));
}

TEST_F(profile_archive_test, damaged_archives_raise_and_sizes_that_lie_write_nothing) {
    const entry good = packed("a.ini", "content");
    const std::string whole = archive_of({good, packed("b.ini", "more content")});
    // The line claims 999999999 bytes while only a few follow, so the claim has to be held against
    // what the archive really contains.
    const entry lying{"big.ini|999999999", zlib_stream("x")};
    std::string negative_list = whole;
    // The list length sits at offset 5, right behind the magic and version, and takes four bytes.
    // Replacing just these leaves the rest of the archive intact.
    negative_list.replace(5, 4, le32(-5));
    std::string long_list = whole;
    long_list.replace(5, 4, le32(100000));
    std::string bad_stream = archive_of({good, {"b.ini|5", "\x78\xDA\xFF\xFF\xFF"}});
    // Here the list is truthful: four bytes are announced and four are present. Only the stream
    // itself is incomplete, which shows when it is inflated and not when the sizes are compared.
    std::string cut_stream = archive_of({good, {"b.ini|4", zlib_stream("more content").substr(0, 4)}});
    const struct {
        const char* what;
        std::string bytes;
        bool first_written;  // the good first entry is written before the damage is met
    } cases[] = {
        {"truncated data", whole.substr(0, whole.size() - 3), false},
        {"truncated list", whole.substr(0, 12), false},
        {"size beyond the end", archive_of({good, lying}), false},
        {"negative list length", negative_list, false},
        {"list length beyond the end", long_list, false},
        {"damaged stream", bad_stream, true},
        {"stream that ends early", cut_stream, true},
    };
    for (const auto& c : cases) {
        // Each case starts without the folder, since an a.ini left by an earlier case would spoil
        // the check on the first entry.
        fs::remove_all(path("save"));
        EXPECT_THROW(unpack_folder(path("save"), write_archive(c.bytes)), io_error) << c.what;
        // Wrong lengths and sizes are found before anything is written, so a.ini is absent in
        // those cases. A bad stream is found only when its turn comes, and by then a.ini is on
        // disk. An io_error from unpack_folder can therefore leave a folder partly loaded.
        EXPECT_EQ(file_exists(path("save/a.ini")), c.first_written) << c.what;
        EXPECT_FALSE(file_exists(path("save/b.ini"))) << c.what;
        EXPECT_FALSE(file_exists(path("save/big.ini"))) << c.what;
    }
}

TEST_F(profile_archive_test, a_stream_that_inflates_beyond_the_limit_is_refused) {
    const std::string bomb = zlib_stream(std::string(1 << 20, '\0'));  // about a kilobyte packed
    const std::string_view source(bomb);
    // The content is 1048576 bytes and the limit 65536. The check has to act on the inflated size,
    // because the packed size gives no hint of it, and the refused file must not stay behind in
    // part.
    EXPECT_THROW(decompress_stream_to_file(path("save/bomb"), &source, 1 << 16), io_error);
    EXPECT_FALSE(file_exists(path("save/bomb")));
    // The limit itself is still allowed: 1048576 bytes pass a limit of 1048576, and the result is
    // the number of bytes inflated.
    EXPECT_EQ(decompress_stream_to_file(path("save/ok"), &source, 1 << 20), 1 << 20);
}

TEST_F(profile_archive_test, small_operations) {
    std::string stream;
    // A missing file and a null stream pointer both give -1, so they stay distinct from any real
    // length.
    EXPECT_EQ(compress_file_to_stream(path("missing"), &stream), -1);
    write_file_atomic(path("f"), "abc");
    EXPECT_EQ(compress_file_to_stream(path("f"), nullptr), -1);
    // The result is the length of the packed stream, not the three bytes of the file.
    EXPECT_EQ(compress_file_to_stream(path("f"), &stream), static_cast<int64_t>(zlib_stream("abc").size()));
    EXPECT_EQ(decompress_stream_to_file(path("g"), nullptr), -1);

    const struct {
        const char* text;
        const char* before;
        const char* after;
    } cases[] = {
        {"a.ini|12", "a.ini", "12"}, {"a|b|c", "a", "b|c"}, {"none", "", ""}, {"|5", "", "5"}, {"x|", "x", ""}};
    // Both helpers split at the first separator, so "a|b|c" gives "a" and "b|c". Without a
    // separator both return an empty text, which means "none" cannot be told from "|" by the
    // parts.
    for (const auto& c : cases) {
        EXPECT_EQ(text_before(c.text, "|"), c.before) << c.text;
        EXPECT_EQ(text_after(c.text, "|"), c.after) << c.text;
    }
}

// ---- a load killed part-way ----

using file_tree = std::map<std::string, std::string>;

// A missing root gives an empty map instead of an exception, so a profile that vanished altogether
// shows up as a failed comparison.
file_tree tree_of(const fs::path& root) {
    file_tree out;
    if (!fs::exists(root)) return out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
            out[fs::relative(e.path(), root).generic_string()] = read_file_bytes(e.path().string());
    return out;
}

// The probe receives only the step just reached, so the step to die at is handed over in this
// global. It is set in the child after the fork, and the parent's copy stays as it is.
folder_swap_step kill_at = folder_swap_step::staging;

// SIGKILL cannot be caught: no destructor, handler or catch block gets to tidy the folders, just
// as when the process is ended from outside.
void kill_here(folder_swap_step step) {
    if (step == kill_at) raise(SIGKILL);
}

// Loads the profile in a child process that is killed at the step (none: it finishes); true when it
// ended as asked.
bool load_in_child(const std::string& folder, const std::string& archive, std::optional<folder_swap_step> step) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The probe is installed after the fork, in the child only. Set in the parent, it could
        // kill the test program itself during finish_folder_swap.
        if (step) {
            kill_at = *step;
            folder_swap_probe() = &kill_here;
        }
        try {
            unpack_folder_whole(folder, archive);
        } catch (...) {
            // _exit leaves at once, without the exit handlers and buffered output inherited from
            // the test program, which would otherwise run or print a second time. Status 2 marks
            // an exception as distinct from a finished load.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // With a step given, a child that finishes normally counts as a failure, so a step that is
    // never reached cannot pass unnoticed.
    return step ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL : WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(profile_archive_test, a_load_killed_at_any_step_leaves_one_profile_whole_after_the_next_start) {
    // The new profile writes over 60 of the 120 old files and adds 20; the other old files stay.
    file_tree old_profile, new_profile;
    // Every third file lies directly in the profile, as f0.ini, and the others each get a folder
    // of their own, as f1/x.xml. The swap thus has to carry plain files and subfolders alike.
    for (int i = 0; i < 120; ++i)
        old_profile["f" + std::to_string(i) + (i % 3 == 0 ? ".ini" : "/x.xml")] = "old" + std::to_string(i);
    new_profile = old_profile;
    make_folders(path("profile"));
    // Numbers 60 to 119 replace old files and 120 to 139 are new, which makes the 80 packed files
    // and a new profile of 140.
    for (int i = 60; i < 140; ++i) {
        const std::string name = "f" + std::to_string(i) + (i % 3 == 0 ? ".ini" : "/x.xml");
        new_profile[name] = "new" + std::to_string(i);
        make_folders(fs::path(path("profile/" + name)).parent_path().string());
        write_file_atomic(path("profile/" + name), new_profile[name]);
    }
    ASSERT_EQ(pack_folder(path("profile"), path("p.sst")), 80);

    const std::optional<folder_swap_step> steps[] = {folder_swap_step::staging,
                                                     folder_swap_step::staged,
                                                     folder_swap_step::marked,
                                                     folder_swap_step::moved_aside,
                                                     folder_swap_step::moved_in,
                                                     folder_swap_step::unmarked,
                                                     std::nullopt};
    for (const std::optional<folder_swap_step>& step : steps) {
        SCOPED_TRACE(step ? "killed at step " + std::to_string(static_cast<int>(*step)) : std::string("not killed"));
        // A round may end with any mix of these folders and the marker file, and a leftover marker
        // would make the next round begin in the middle of a swap.
        for (const char* leftover : {"save", "save.new", "save.old"}) fs::remove_all(path(leftover));
        remove_file(path("save.swapping"));
        for (const auto& [name, content] : old_profile) {
            make_folders(fs::path(path("save/" + name)).parent_path().string());
            write_file_atomic(path("save/" + name), content);
        }
        ASSERT_TRUE(load_in_child(path("save"), path("p.sst"), step));

        finish_folder_swap(path("save"));  // what the next start does first
        // A kill up to and including marked brings back the old profile; from moved_aside onwards
        // the new one is completed. The comparison depends on the enumerators keeping the order of
        // the steps.
        const bool old_kept = step && *step <= folder_swap_step::marked;
        // Comparing inside EXPECT_TRUE keeps a failure readable: it prints the number of files,
        // 120 for the old profile and 140 for the new, and not the contents of both maps.
        EXPECT_TRUE(tree_of(path("save")) == (old_kept ? old_profile : new_profile)) << tree_of(path("save")).size();
        for (const char* leftover : {"save.new", "save.old", "save.swapping"})
            EXPECT_FALSE(fs::exists(path(leftover))) << leftover;
    }
}

TEST_F(profile_archive_test, a_load_into_a_missing_folder_and_a_later_load_after_a_kill) {
    write_file_atomic(path("p.sst"), archive_of({packed("a.ini", "A")}));
    EXPECT_EQ(unpack_folder_whole(path("save"), path("p.sst")), 1);
    EXPECT_EQ(tree_of(path("save")), (file_tree{{"a.ini", "A"}}));
    // A kill between the renames left the old profile aside; the next load first puts things right.
    fs::remove_all(path("save"));
    make_folders(path("save.new"));
    // b.ini stands for the profile that the interrupted load had already staged in full. With the
    // marker present and save gone, this folder is the one to be put in place.
    write_file_atomic(path("save.new/b.ini"), "B");
    make_folders(path("save.old"));
    write_file_atomic(path("save.swapping"), "");
    EXPECT_EQ(unpack_folder_whole(path("save"), path("p.sst")), 1);
    // b.ini arrives through the repair of the earlier swap and a.ini through the load itself. The
    // result above is still 1, because only the entries of this archive are counted.
    EXPECT_EQ(tree_of(path("save")), (file_tree{{"a.ini", "A"}, {"b.ini", "B"}}));
    for (const char* leftover : {"save.new", "save.old", "save.swapping"}) EXPECT_FALSE(fs::exists(path(leftover)));
}

}  // namespace

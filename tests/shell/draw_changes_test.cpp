// The draw-change service: every kind of change writes the history file at once, rebuilds the
// working set once through the one rebuild and then tells the program one typed event with what
// changed; a change refused changes, writes and tells nothing; a write that fails is shown, and
// the change stays in memory while the file keeps what it held.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draw_test_fixture.h"
#include "store/store_registry.h"
#include "platform/typed_events.h"
#include "platform/errors.h"
#include "shell/draw_changes.h"
#include "shell/startup.h"
#include "support/platform/source_files.h"
#include "support/store/scoped_registration.h"

namespace {

// The issues in a history file as it stands on disk.
std::vector<int32_t> issues_in_file(const std::string& file) {
    t_s_dm t;
    t.set_file_name(file);
    if (!t.open()) return {};
    std::vector<int32_t> out;
    for (int32_t r = 1; r <= t.record_count(); ++r) out.push_back(t.row(r).fields[0]);
    return out;
}

struct heard_event {
    draws_changed_event event;
    int rebuilds_before = 0;             // rebuilds that had run when the event came
    std::vector<int32_t> file_issues{};  // the history file when the event came
};

class draw_changes : public draw_history_test {
protected:
    void SetUp() override {
        draw_history_test::SetUp();
        put(2024001, {1, 2, 3, 4, 5, 6, 7});
        put(2024002, {11, 12, 13, 14, 15, 16, 8});
        save_history();  // the file holds what memory holds, as after a start
    }

    std::vector<int32_t> file_issues() const { return issues_in_file(history_file_name(0)); }

    int rebuilds = 0;
    std::vector<int32_t> file_at_rebuild;
    const scoped_step rebuild{program_step::rebuild_work_set, [this] {
                                  ++rebuilds;
                                  file_at_rebuild = file_issues();
                              }};
    std::vector<heard_event> heard;
    const event_subscription listening =
        program_events().subscribe<draws_changed_event>([this](const draws_changed_event& e) {
            heard.push_back({e, rebuilds, file_issues()});
        });
};

using issue_list = std::vector<int32_t>;

// The user's side of a change: the message recorder and a path in the test's folder.
struct user {
    recording_messages& rec;
    std::function<std::string(const std::string&)> file;
};

struct change_case {
    const char* what;
    std::function<bool(user&)> act;
    draw_change_kind kind;
    issue_list removed;
    issue_list stored;
    issue_list after;  // in memory and in the file
};

const change_case cases[] = {
    {"a typed draw",
     [](user&) {
         return add_draw({"2024003", "01-02-03-04-05-09", "09"}, "2024-01-03 21:15:00") == add_outcome::added;
     },
     draw_change_kind::added,
     {},
     {2024003},
     {2024001, 2024002, 2024003}},
    {"a draw given another issue",
     [](user&) {
         return change_stored_draw(1, {"2024008", "01-02-03-04-05-06", "07"});
     },
     draw_change_kind::changed,
     {2024001},
     {2024008},
     {2024002, 2024008}},
    {"a draw given other numbers",
     [](user&) {
         return change_stored_draw(2, {"2024002", "11-12-13-14-15-17", "08"});
     },
     draw_change_kind::changed,
     {2024002},
     {2024002},
     {2024001, 2024002}},
    {"a deleted draw",
     [](user& t) {
         t.rec.answers.push_back(answer::yes);
         return delete_stored_draw(1);
     },
     draw_change_kind::deleted,
     {2024001},
     {},
     {2024002}},
    {"an appending import",
     [](user& t) {
         write_file_atomic(t.file("more.txt"), "2024002 11 12 13 14 15 16 8\n2024004 1 2 3 4 5 6 7\n");
         t.rec.files.push_back(t.file("more.txt"));
         return import_draws(import_mode::append);
     },
     draw_change_kind::imported,
     {},
     {2024004},
     {2024001, 2024002, 2024004}},
    {"a replacing import",
     [](user& t) {
         write_file_atomic(t.file("new.txt"), "2024002 11 12 13 14 15 16 8\n2024005 1 2 3 4 5 6 7\n");
         t.rec.files.push_back(t.file("new.txt"));
         return import_draws(import_mode::replace);
     },
     draw_change_kind::replaced,
     {2024001},
     {2024005},
     {2024002, 2024005}},
    {"a picture dialog's draw",
     [](user&) {
         draw_picture_picker p;
         p.configure_for_current_type();
         for (int n : {3, 1, 2, 4, 5, 6, 9}) p.click(n);
         return store_picture_draw(p, "2024006", 0).has_value();
     },
     draw_change_kind::added,
     {},
     {2024006},
     {2024001, 2024002, 2024006}},
    {"a picture dialog's draw over a stored one",
     [](user&) {
         draw_picture_picker p;
         p.configure_for_current_type();
         for (int n : {1, 2, 3, 4, 5, 7, 9}) p.click(n);
         return store_picture_draw(p, "2024001", 1).has_value();
     },
     draw_change_kind::changed,
     {2024001},
     {2024001},
     {2024001, 2024002}},
};

class each_change : public draw_changes, public ::testing::WithParamInterface<change_case> {};

TEST_P(each_change, is_written_rebuilt_and_told_once_in_that_order) {
    const change_case& c = GetParam();
    user u{rec, [this](const std::string& name) { return path(name); }};
    ASSERT_TRUE(c.act(u));
    for (const auto& e : rec.log) EXPECT_NE(e.kind, "message") << e.text;
    EXPECT_EQ(draw_history_test::issues(), c.after);
    EXPECT_EQ(file_issues(), c.after);
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(file_at_rebuild, c.after);  // written before the rebuild
    ASSERT_EQ(heard.size(), 1u);
    const heard_event& h = heard[0];
    EXPECT_EQ(h.event.kind, c.kind);
    EXPECT_EQ(h.event.removed, c.removed);
    EXPECT_EQ(h.event.stored, c.stored);
    EXPECT_EQ(h.event.draw_count, static_cast<int32_t>(c.after.size()));
    EXPECT_TRUE(h.event.saved);
    EXPECT_EQ(h.rebuilds_before, 1);  // told after the rebuild
    EXPECT_EQ(h.file_issues, c.after);
}

INSTANTIATE_TEST_SUITE_P(draw_changes, each_change, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<change_case>& info) {
                             return "case_" + std::to_string(info.index);
                         });

TEST_F(draw_changes, clearing_writes_the_placeholder_and_tells_every_draw_removed) {
    rec.answers.push_back(answer::yes);
    ASSERT_TRUE(clear_stored_draws());
    EXPECT_TRUE(base_set.is_empty());
    EXPECT_EQ(file_issues(), issue_list{forecast_issue});
    EXPECT_EQ(rebuilds, 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].event.kind, draw_change_kind::cleared);
    EXPECT_EQ(heard[0].event.removed, (issue_list{2024001, 2024002}));
    EXPECT_EQ(heard[0].event.draw_count, 0);
}

TEST_F(draw_changes, a_refused_change_writes_rebuilds_and_tells_nothing) {
    write_file_atomic(history_file_name(0), "untouched");
    EXPECT_EQ(add_draw({"2024002", "01-02-03-04-05-06", "07"}, ""), add_outcome::duplicate);
    EXPECT_EQ(add_draw({"20240", "01-02-03-04-05-06", "07"}, ""), add_outcome::refused);
    EXPECT_THROW(add_draw({"2024009", "01-02", "07"}, ""), conversion_error);
    EXPECT_FALSE(delete_stored_draw(1));  // answered No
    EXPECT_FALSE(clear_stored_draws());
    EXPECT_FALSE(import_draws(import_mode::append));  // no file chosen
    EXPECT_FALSE(change_stored_draw(1, {"2024002", "01-02-03-04-05-06", "07"}));
    EXPECT_EQ(draw_history_test::issues(), (issue_list{2024001, 2024002}));
    EXPECT_EQ(read_file_bytes(history_file_name(0)), "untouched");
    EXPECT_EQ(rebuilds, 0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(draw_changes, a_failed_write_is_shown_and_the_change_stays_in_memory) {
    const std::string before = read_file_bytes(history_file_name(0));
    // The file's folder becomes a file: the temporary file beside the history cannot be made.
    const std::string stored_name = base_set.file_name();
    base_set.set_file_name(path("gone/basedata0.rec"));
    write_file_atomic(path("gone"), "");
    ASSERT_TRUE(add_draw({"2024003", "01-02-03-04-05-09", "09"}, "") == add_outcome::added);
    base_set.set_file_name(stored_name);
    ASSERT_EQ(rec.texts().size(), 1u);
    EXPECT_TRUE(rec.saw_containing("gone"));
    EXPECT_EQ(draw_history_test::issues(), (issue_list{2024001, 2024002, 2024003}));
    EXPECT_EQ(read_file_bytes(history_file_name(0)), before);
    EXPECT_EQ(rebuilds, 1);  // the working set follows memory all the same
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].event.saved);
    EXPECT_EQ(heard[0].event.stored, issue_list{2024003});
}

TEST_F(draw_changes, the_view_refresh_rebuilds_and_tells_no_change) {
    refresh_draw_view();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(heard.empty());
}

// One function rebuilds the working set and the context; besides start-up and the commands that
// change the type, play way, order, interval or transformation, only the draw-change service calls
// it, and the routines below it have no other callers.
TEST(draw_view_rebuild, has_one_door_and_only_the_expected_callers) {
    using names = std::vector<std::string>;
    EXPECT_EQ(files_naming("rebuild_view_and_context", R"(\brebuild_view_and_context\()"),
              (names{"shell/data_view_commands.cpp", "shell/draw_changes.cpp", "shell/work_set_view.cpp",
                     "shell/work_set_view.h"}));
    // The start-up runs the step by its start key; the store layer declares its name.
    EXPECT_EQ(files_naming("program_step::rebuild_work_set", R"(program_step::rebuild_work_set\b)"),
              (names{"formula/install.cpp", "shell/work_set_view.cpp", "store/store_registry.h"}));
    // Besides start-up, the working set lent to a window for rows of its own is rebuilt when the loan
    // ends.
    EXPECT_EQ(files_naming("rebuild_work_set_and_context", R"(\brebuild_work_set_and_context\()"),
              (names{"formula/evaluation_context.cpp", "formula/evaluation_context.h", "formula/install.cpp",
                     "formula/lent_work_set.cpp"}));
    // The store's routine itself (not a window's hook of the same name); besides the context, the
    // transformation and interval windows rebuild the view they change, and their commands then
    // ready the context (prepare_context).
    EXPECT_EQ(files_naming("rebuild_work_set()", R"((^|[^\w.>])rebuild_work_set\(\))"),
              (names{"charts/data_transform.cpp", "charts/interval_view.cpp", "formula/evaluation_context.cpp",
                     "store/work_set_rebuild.cpp", "store/work_set_rebuild.h"}));
}

}  // namespace

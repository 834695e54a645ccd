// An exported workbook goes to the desktop's program for .xlsx files; without one the user saves
// it under a name of his choice. The program writes the file itself, so nothing asks for a
// spreadsheet program first.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/workbook_export.h"
#include "support/platform/recording_messages.h"
#include "support/platform/test_folder.h"
#include "support/store/scoped_registration.h"

namespace {

using workbook_export_test = program_folder_test;
using url_slot = std::function<bool(const std::string&)>;

TEST_F(workbook_export_test, without_a_desktop_program_the_user_saves_the_workbook_and_is_asked_nothing_else) {
    recording_messages rec;
    scoped_slot<url_slot> no_program{window_slots().open_url, [](const std::string&) { return false; }};
    rec.files.push_back(path("table"));
    EXPECT_FALSE(open_workbook({xlsx_sheet{"杀号", {{"期号", "杀号"}, {"2026096", "01"}}}}));
    ASSERT_EQ(rec.log.size(), 1u) << rec.texts().front();
    EXPECT_EQ(rec.log[0].kind, "save");
    EXPECT_GT(file_size(path("table.xlsx")), 0);
}

}  // namespace

/*
 * Writes the sheets to a temporary workbook and asks the desktop to open it, falling back to a
 * file the user names. The result tells only whether the desktop opened it: a copy saved through
 * the fallback still gives false.
 */
#include "shell/ui/workbook_export.h"

#include <QUrl>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/errors.h"
#include "platform/messages.h"
#include "shell/ui/main_window_registry.h"

namespace {

// A new file name in the exports folder below the system's temporary folder.
std::string workbook_temporary_name(const std::vector<xlsx_sheet>& sheets) {
    // Folder errors are ignored here and left to surface when the file is written.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored) / "orvanta-exports";
    std::filesystem::create_directories(folder, ignored);
    // The milliseconds keep repeated exports of one sheet apart: sheet "A" at stamp 1234 becomes
    // "A-1234.xlsx".
    const auto stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::string stem = sheets.empty() || sheets.front().name.empty() ? "export" : sheets.front().name;
    return (folder / (stem + "-" + std::to_string(stamp) + ".xlsx")).string();
}

bool workbook_written(const std::string& file, const std::vector<xlsx_sheet>& sheets) {
    try {
        write_xlsx(file, sheets);
        return true;
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return false;
    }
}

}  // namespace

bool open_workbook(const std::vector<xlsx_sheet>& sheets) {
    const std::string file = workbook_temporary_name(sheets);
    if (!workbook_written(file, sheets)) return false;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
    // On success the temporary file stays, because the program that opened it is still using it.
    if (window_slots().open_url(url.toString().toStdString())) return true;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    if (const auto chosen = messages().choose_save_file("保存表格", "Excel文件(*.xlsx)|*.xlsx", "")) {
        std::string target = *chosen;
        // A typed name "report" becomes "report.xlsx", while a name that already has the ending is
        // kept.
        if (!target.ends_with(".xlsx")) target += ".xlsx";
        workbook_written(target, sheets);
    }
    return false;
}

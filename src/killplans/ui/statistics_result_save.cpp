/*
 * Asks for a file name and writes the memo's text there as a statistics result file.
 */
#include "killplans/ui/statistics_result_save.h"

#include <QPlainTextEdit>
#include <optional>
#include <string>

#include "killplans/plan_grid_export.h"
#include "killplans/statistics_result_file.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"

void save_statistics_result(const QPlainTextEdit& memo) {
    const std::optional<std::string> chosen =
        messages().choose_save_file("保存结果", "结果文件(*.txt)|*.txt", working_folder());
    if (!chosen || chosen->empty()) return;
    try {
        // Only an io_error becomes a message here; an exception of another type that is not
        // derived from it passes to the caller.
        write_file_atomic(with_extension(*chosen, ".txt"), statistics_result_bytes(ss(memo.toPlainText())));
    } catch (const io_error& e) {
        show_message(e.what());
    }
}

#include "shell/ui/server_update.h"

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "platform/messages.h"
#include "shell/http_client.h"
#include "shell/self_update.h"
#include "shell/server_info.h"
#include "shell/ui/background_job.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/tf_main.h"
#include "shell/ui/tf_updatefile.h"
#include "shell/update_dialog_model.h"

namespace {
struct fetched {
    fetch_status status = fetch_status::failed;
    std::string text;
};
}  // namespace

void check_server_update(Tf_main& main) {
    server_version_list().clear();
    const std::string base = server_base_address();
    if (base.empty()) {
        note_missing_server();  // no request; the first ticker says why no notices come
        return;
    }
    auto* job = main.findChild<background_job*>("server_info_job", Qt::FindDirectChildrenOnly);
    if (!job) {
        job = new background_job(&main);
        job->setObjectName("server_info_job");
    }
    auto result = std::make_shared<fetched>();
    job->start(
        [result, base](const std::atomic<bool>&) {
            const std::unique_ptr<http_client> http = make_http_client();
            result->status = fetch_server_text(server_info_startup_timeout_ms, *http, base, result->text);
        },
        [&main, result] {
            // Taken over on the GUI thread, which the tickers read the lists on.
            if (result->status != fetch_status::done) return;
            apply_server_info(result->text);
            if (server_version_list().empty()) return;
            if (!update_available()) {
                // A list whose newer entries were all refused: the dialog that names them stays shut.
                const std::vector<std::string> refused = refused_update_entries();
                if (!refused.empty())
                    show_message(skipped_entries_message(joined_lines(refused)), update_dialog_caption);
                return;
            }
            Tf_updatefile* dialog = f_updatefile();
            dialog->hooks.save_stores = [&main] { return main.shutdown().save_stores(); };
            // The dialog saved before it replaced files; the end it asks for must not save again.
            dialog->hooks.quit_program = [&main] {
                main.shutdown().stop_saving();
                QCoreApplication::exit(0);
            };
            dialog->run({server_version_list(), server_download_url()});
        });
}

void register_server_update() { window_slots().check_server_update.set(check_server_update); }

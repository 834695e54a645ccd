/*
 * Leads an update through the stages start, downloading, staged and installing, with failed as the
 * side exit of the download. The stage decides what the next button does and how both buttons
 * look. Downloading runs as a background job that reports to the bars through posted calls;
 * installation follows on a second press. run returns installed_, which is set only after a
 * successful installation, and the staging folder is removed when the dialog ends.
 */
#include "shell/ui/tf_updatefile.h"

#include <QCoreApplication>
#include <algorithm>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/procinfo.h"
#include "platform/files.h"
#include "platform/folder_delete.h"
#include "platform/messages.h"
#include "shell/http_client.h"
#include "shell/update_signature.h"
#include "shell/ui/background_job.h"
#include "shell/ui/shared_dialog.h"

Tf_updatefile::Tf_updatefile(QWidget* parent) : QDialog(parent) {
    setObjectName("f_updatefile");
    setWindowTitle(QString::fromUtf8(update_dialog_caption));
    Label1 = new QLabel(QStringLiteral("下载总进度："), this);
    pb_all = new QProgressBar(this);
    pb_all->setObjectName("pb_all");
    Label2 = new QLabel(QStringLiteral("下载子进度："), this);
    pb_download = new QProgressBar(this);
    pb_download->setObjectName("pb_download");
    btn_next = new QPushButton(this);
    btn_next->setObjectName("btn_next");
    btn_cancel = new QPushButton(QStringLiteral("暂不下载"), this);
    btn_cancel->setObjectName("btn_cancel");

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(pb_all, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(pb_download, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btn_next);
    buttons->addWidget(btn_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    job_ = new background_job(this);
    // Defaults for the outside actions; save_stores gets none here, so its caller has to check
    // that it is set.
    hooks.quit_program = [] { QCoreApplication::exit(0); };
    hooks.make_http = [] { return make_http_client(); };
    hooks.public_key = update_public_key();

    connect(btn_next, &QPushButton::clicked, this, &Tf_updatefile::btn_nextClick);
    connect(btn_cancel, &QPushButton::clicked, this, &Tf_updatefile::btn_cancelClick);
    set_stage(update_stage::start);
}

// job_ is a child object and would be deleted after this class's members, so it is told to stop
// while plan_, http_ and download_result_ still exist.
Tf_updatefile::~Tf_updatefile() { job_->cancel(); }

void Tf_updatefile::set_stage(update_stage stage) {
    stage_ = stage;
    const update_dialog_view v = view_of(stage);
    btn_next->setText(QString::fromStdString(v.next_caption));
    btn_next->setEnabled(v.next_enabled);
    btn_cancel->setEnabled(v.cancel_enabled);
}

void Tf_updatefile::begin(const update_request& request) {
    request_ = request;
    // Otherwise a cancelled run would return the result of an earlier one.
    installed_.reset();
    // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would draw a busy one.
    pb_all->setRange(0, 1);
    pb_all->setValue(0);
    pb_download->setRange(0, 1);
    pb_download->setValue(0);
    set_stage(update_stage::start);
}

std::optional<update_installed> Tf_updatefile::run(const update_request& request) {
    begin(request);
    exec();
    return installed_;
}

// Presses in any other stage do nothing.
void Tf_updatefile::btn_nextClick() {
    if (stage_ == update_stage::start) {
        start_download();
    } else if (stage_ == update_stage::staged) {
        install();
    }
}

void Tf_updatefile::start_download() {
    // The update ends the program without its close: the user agrees first and the stores are saved.
    if (!ask_yes_no(update_close_warning, update_dialog_caption)) return;
    // A failed save returns before the stage changes, so the user can press the button again.
    if (hooks.save_stores && !hooks.save_stores()) return;
    plan_ = plan_update(request_.version_list, data_version);
    if (!plan_.skipped.empty())
        show_message(skipped_entries_message(joined_lines(plan_.skipped)), update_dialog_caption);
    set_stage(update_stage::downloading);
    // The bar counts files; the minimum of 1 keeps an empty plan from turning it into a busy bar.
    pb_all->setRange(0, std::max<int>(1, static_cast<int>(plan_.entries.size())));
    pb_all->setValue(0);
    // Plan, client and result are members because the job goes on using them after this method has
    // returned.
    http_ = hooks.make_http();
    download_result_ = {};
    job_->start(
        [this](const std::atomic<bool>& cancelled) {
            update_progress progress;
            progress.file_done = [this](int done) { job_->post([this, done] { pb_all->setValue(done); }); };
            progress.bytes = [this](int64_t received, int64_t expected) {
                // An unknown size gives the range 0 to 0, Qt's busy bar. The added 1 keeps small
                // files out of that form: 512 bytes give 0 to 1, and 5,000,000 bytes give 0 to
                // 4883.
                job_->post([this, received, expected] {
                    // Kilobytes keep large files within the bar's int range.
                    pb_download->setRange(0, expected > 0 ? static_cast<int>(expected / 1024) + 1 : 0);
                    if (received >= 1) pb_download->setValue(static_cast<int>(received / 1024));
                });
            };
            download_result_ = download_update(plan_, request_.download_url, *http_, progress, cancelled);
        },
        [this] {
            // Ends a busy bar left by a file of unknown size, whether the download succeeded or
            // not.
            pb_download->setRange(0, 1);
            pb_download->setValue(0);
            if (download_result_.ok) {
                set_stage(update_stage::staged);
            } else {
                set_stage(update_stage::failed);
                show_message(download_result_.error, update_dialog_caption);
            }
        });
}

void Tf_updatefile::install() {
    set_stage(update_stage::installing);
    // Refused files and a general error are reported separately below, and both may appear for one
    // attempt.
    const install_result r = install_update(plan_, hooks.public_key);
    if (!r.installed) {
        if (!r.refused.empty()) show_message(refused_files_message(joined_lines(r.refused)), update_dialog_caption);
        if (!r.error.empty()) show_message(r.error, update_dialog_caption);
        discard_staging();
        done(modal_result_cancel);
        return;
    }
    // Set before done, because run reads it as soon as exec returns.
    installed_ = update_installed{plan_.highest};
    show_message(update_exit_message, update_dialog_caption);
    // Downloaded files are never opened from here: the user starts the installers after the exit.
    if (!r.to_open.empty()) show_message(files_to_open_message(joined_lines(r.to_open)), update_dialog_caption);
    discard_staging();
    done(modal_result_ok);
    // Comes last, when the messages have been shown, the staging folder is gone and the dialog has
    // its result.
    if (hooks.quit_program) hooks.quit_program();
}

void Tf_updatefile::discard_staging() {
    if (folder_exists(staging_folder())) delete_folder_tree(staging_folder());
}

void Tf_updatefile::btn_cancelClick() {
    discard_staging();
    done(modal_result_cancel);
}

void Tf_updatefile::reject() {
    // The close box: a running download stops, what it staged goes.
    job_->cancel();
    // The staged files are in use now, so the close request is ignored and install ends the dialog
    // itself.
    if (stage_ == update_stage::installing) return;
    discard_staging();
    set_stage(update_stage::start);
    done(modal_result_cancel);
}

Tf_updatefile* f_updatefile() {
    // The pointer becomes null when the owner deletes the dialog, and the next call then makes a
    // new one.
    static QPointer<Tf_updatefile> instance;
    if (!instance) instance = new Tf_updatefile(shared_dialog_owner());
    return instance;
}

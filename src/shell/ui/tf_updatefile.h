#pragma once
// The update dialog "最新软件下载": downloads the newer files the server lists into "updt", then on
// "打开文件" checks their signatures, copies them into the program folder and ends the program.
#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/self_update.h"
#include "shell/update_dialog_model.h"

class QLabel;
class QProgressBar;
class QPushButton;
class background_job;
class http_client;

struct update_request {
    std::string version_list;  // server_version_list()
    std::string download_url;  // server_download_url()
};
struct update_installed {
    double version = 0;
};

class Tf_updatefile final : public QDialog {
    Q_OBJECT
public:
    explicit Tf_updatefile(QWidget* parent = nullptr);
    ~Tf_updatefile() override;

    // Shows the dialog modally for the request; a value when the new files were put in place (the
    // program is then being ended).
    std::optional<update_installed> run(const update_request& request);

    // What the dialog reaches outside; the program's defaults are set in the constructor.
    struct hooks_type {
        std::function<bool()> save_stores;   // the close's saves, before downloading
        std::function<void()> quit_program;  // ends the message loop at once
        std::function<std::unique_ptr<http_client>()> make_http;
        std::string public_key;  // the key built into the program
    } hooks;

    // For tests and the screenshot: starts the request without the modal loop.
    void begin(const update_request& request);
    update_stage stage() const { return stage_; }

protected:
    void reject() override;

private:
    void btn_nextClick();
    void btn_cancelClick();

    void set_stage(update_stage stage);
    void start_download();
    void install();
    void discard_staging();

    QLabel* Label1;
    QProgressBar* pb_all;
    QLabel* Label2;
    QProgressBar* pb_download;
    QPushButton* btn_next;
    QPushButton* btn_cancel;

    update_request request_;
    update_plan plan_;
    update_stage stage_ = update_stage::start;
    std::optional<update_installed> installed_;
    background_job* job_;
    std::unique_ptr<http_client> http_;
    download_result download_result_;
};

// The one update dialog, created on first use and kept.
Tf_updatefile* f_updatefile();

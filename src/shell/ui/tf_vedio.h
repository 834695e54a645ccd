#pragma once
// The draw-video page "开奖视频": the results site's video page of the current lottery type. On
// Linux the page is not embedded: it opens in the user's browser, and this page shows which
// address that is. The main window keeps its tab and menu entry hidden.
#include <QWidget>
#include <functional>
#include <string>

#include "shell/page_broadcaster.h"

class QGroupBox;
class QLabel;
class QPushButton;
class background_job;

class Tf_vedio final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_vedio(QWidget* owner = nullptr);

    void handle_message(int message) override;
    // The show step: the page of the current type, or "about:blank" when it has none or the site
    // does not answer. The link check runs beside the window; the browser opens when it answered.
    void load_current_page();

    // The address on show ("about:blank" when none).
    QString current_address() const;

    // How the page reaches the browser and the site; tests replace them.
    std::function<void(const std::string& url)> open_url;
    std::function<bool(const std::string& url)> reachable;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Button1Click();  // "关闭网页"
    void Button2Click();  // "刷新网页"

    QGroupBox* GroupBox1;
    QPushButton* Button1;
    QPushButton* Button2;
    QLabel* l_address;
    QLabel* l_state;

    void navigate(const std::string& address);

    background_job* check_;
};

// Supplies the real page in place of the stand-in.
void register_video_page();

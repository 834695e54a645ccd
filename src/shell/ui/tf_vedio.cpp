/*
 * Turns the current lottery type into a video address, checks beside the window whether the site
 * answers, then opens the address in the browser and shows it in a label. Showing the page, the
 * refresh button and a lottery change all meet in load_current_page(), which ends in navigate();
 * the close button goes to navigate() directly. Both ways cancel check_ first, since a pending
 * check also ends in navigate() and would overwrite the newer state.
 */
#include "shell/ui/tf_vedio.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "store/lottery_types.h"
#include "shell/http_client.h"
#include "shell/messages_ids.h"
#include "shell/server_info.h"
#include "shell/startup_objects.h"
#include "shell/video_page.h"
#include "shell/ui/background_job.h"
#include "shell/ui/main_window_registry.h"
#include "shell/ui/page_registry.h"

Tf_vedio::Tf_vedio(QWidget* owner) : QWidget(owner) {
    setObjectName("f_vedio");
    setWindowTitle(QStringLiteral("开奖视频"));
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    Button2 = new QPushButton(QStringLiteral("刷新网页"), GroupBox1);
    Button2->setObjectName("Button2");
    Button1 = new QPushButton(QStringLiteral("关闭网页"), GroupBox1);
    Button1->setObjectName("Button1");
    auto* bar = new QHBoxLayout(GroupBox1);
    bar->addWidget(Button2);
    bar->addWidget(Button1);
    bar->addStretch(1);

    l_state = new QLabel(this);
    l_state->setObjectName("l_state");
    l_address = new QLabel(QString::fromLatin1(blank_page), this);
    l_address->setObjectName("l_address");
    l_address->setTextFormat(Qt::PlainText);
    l_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(l_state);
    layout->addWidget(l_address);
    layout->addStretch(1);

    check_ = new background_job(this);
    open_url = [](const std::string& url) { window_slots().open_url(url); };
    // The client is created inside the call and dies with it, so the background check shares no
    // client with the window.
    reachable = [](const std::string& url) {
        const std::unique_ptr<http_client> http = make_http_client();
        return url_reachable(url, *http);
    };
    connect(Button1, &QPushButton::clicked, this, &Tf_vedio::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tf_vedio::Button2Click);
}

QString Tf_vedio::current_address() const { return l_address->text(); }

// Each show starts a load, which also catches up with a type changed while the page was hidden, as
// handle_message() passes that over.
void Tf_vedio::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    load_current_page();
}

void Tf_vedio::handle_message(int message) {
    if (message == msg_lottery_changed && isVisible() && playway_changing() != 1) load_current_page();
}

void Tf_vedio::navigate(const std::string& address) {
    l_address->setText(QString::fromStdString(address));
    // The blank address stands both for a type without a video and for a site that did not answer;
    // the browser is left alone in either case.
    if (address == blank_page) {
        l_state->setText(QStringLiteral("当前彩种没有开奖视频。"));
        return;
    }
    l_state->setText(QStringLiteral("开奖视频已在浏览器中打开："));
    if (open_url) open_url(address);
}

void Tf_vedio::load_current_page() {
    const std::string address = video_address(lottery_types.at(cur_lottery_type).name, video_site_address());
    // Cancelled before the blank test, so that a check begun for the previous type is dropped even
    // when the new type has no video.
    check_->cancel();
    if (address == blank_page) {
        navigate(blank_page);
        return;
    }
    l_state->setText(QStringLiteral("正在打开开奖视频..."));
    l_address->setText(QString::fromStdString(address));
    // The flag is shared because this function returns while the check is still running: the work
    // step writes it and the finish step reads it. The reachable function is copied too, so the
    // work step does not touch the page object.
    auto ok = std::make_shared<bool>(false);
    const auto check = reachable;
    check_->start([ok, address, check](const std::atomic<bool>&) { *ok = check && check(address); },
                  [this, ok, address] { navigate(*ok ? address : blank_page); });
}

void Tf_vedio::Button2Click() { load_current_page(); }

void Tf_vedio::Button1Click() {
    check_->cancel();
    navigate(blank_page);
}

void register_video_page() {
    // The page is built when the factory is called, not at registration; one object fills both
    // places because it is a widget and a message receiver.
    register_page_factory("f_vedio", [](QWidget* owner) {
        auto* page = new Tf_vedio(owner);
        return page_window{page, page};
    });
}

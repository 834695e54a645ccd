#pragma once
// The settings page "设置": alarms (the alarm editor's page), zone explanation, shape values,
// cold/warm/hot rules, update settings, five-element and zodiac tables. Each tab is filled when it
// is shown, and again when the lottery type changes while the page is visible.
#include <QWidget>
#include <functional>

#include "store/indicators/cold_hot.h"
#include "shell/page_broadcaster.h"
#include "shell/settings_window.h"

class QCheckBox;
class alarm_settings_page;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class Tf_set final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    // What "确认修改" does to the main window's draw poll: stops it, and when running starts it
    // anew with the interval (may be empty).
    using poll_restart = std::function<void(bool running, int interval_ms)>;
    Tf_set(QWidget* owner, poll_restart restart_poll);

    void handle_message(int message) override;

    void wm_lottery_changed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ts_fqsmShow();
    void TabSheet1Show();
    void ts_lwrsetShow();
    void ts_other_setShow();
    void ts_whandsxShow();

    void b_redlwrClick();
    void b_bluelwrClick();
    void b_whlwrClick();
    void b_zbwlwrClick();
    void cb_nadrel_allowClick();
    void b_modify_okClick();
    void Button3Click();  // five elements "确定"
    void Button4Click();  // five elements "取消"
    void Button5Click();  // zodiac "确定"
    void Button6Click();  // zodiac "取消"

    QWidget* make_alarm_tab();
    QWidget* make_zone_tab();
    QWidget* make_shape_tab();
    QWidget* make_lwr_tab();
    QWidget* make_update_tab();
    QWidget* make_property_tab();
    void run_tab_show(int index);
    void set_zone_captions();
    void edit_rule(const QString& caption, tlwr_rule& rule, QLineEdit* description);
    void save_property(property_kind kind, QPlainTextEdit* memo);
    void reload_property(property_kind kind);

    poll_restart restart_poll_;

    QTabWidget* pc_set;
    alarm_settings_page* ts_alarm_page;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;
    QPlainTextEdit* m_xtsm;
    QPushButton* b_redlwr;
    QPushButton* b_bluelwr;
    QPushButton* b_whlwr;
    QPushButton* b_zbwlwr;
    QLineEdit* e_redlwr;
    QLineEdit* e_bluelwr;
    QLineEdit* e_whlwr;
    QLineEdit* e_zbwlwr;
    QCheckBox* cb_nadrel_allow;
    QSpinBox* e_nadrel_interval;  // with its up-down arrows (ud_nadrel_interval)
    QCheckBox* cb_auto_gxsjq;
    QPushButton* b_modify_ok;
    QPlainTextEdit* m_property_wh;
    QPlainTextEdit* m_property_sx;
};

// The page's factory for the main window: the page over the main window's poll timer.
void register_settings_page();

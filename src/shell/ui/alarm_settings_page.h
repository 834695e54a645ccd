#pragma once
// The alarm page "警报设置" of the settings window: the alarm list with its commands (add, modify,
// rename, delete, clear, compound, save and load as a file), the alarm window switch and delay,
// an immediate evaluation and the alarm history. The settings window embeds it as its first tab.
#include <QWidget>
#include <cstddef>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;

class alarm_settings_page final : public QWidget {
    Q_OBJECT
public:
    explicit alarm_settings_page(QWidget* parent = nullptr);

    // Fills the list and the switch and delay from alarm_list() and the settings (done on every show).
    void ts_alarmShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void b_alarm_addClick();
    void b_alarm_modifyClick();
    void b_alarm_nameClick();
    void b_alarm_deleteClick();
    void b_alarm_clearClick();
    void b_alarm_tjfhClick();
    void b_alarm_saveClick();
    void b_alarm_loadClick();
    void b_alarm_refreshClick();
    void Button2Click();
    void b_alarm_historyClick();

    void fill_list(int current);
    void show_window_settings();
    std::vector<std::size_t> selected_rows() const;
    // The current line when it is selected; otherwise -1 after the message `unselected`.
    int current_row_or_say(const char* unselected) const;

    QListWidget* lb_alarm_set;
    QPushButton* b_alarm_add;
    QPushButton* b_alarm_refresh;
    QCheckBox* cb_alarm_active;
    QSpinBox* e_alarm_delay;
    QPushButton* Button2;
    QPushButton* b_alarm_history;
    QPushButton* b_alarm_delete;
    QPushButton* b_alarm_modify;
    QPushButton* b_alarm_clear;
    QPushButton* b_alarm_tjfh;
    QPushButton* b_alarm_save;
    QPushButton* b_alarm_load;
    QPushButton* b_alarm_name;
};

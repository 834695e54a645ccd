#pragma once
// The page "指标管理" (f_zbpx): the system indicator sets, the user's own sets with their members,
// the look-up, and "开始剖析", which opens the analysis window on an existing indicator or a typed
// formula. A thin view over indicator_page_model.
#include <QWidget>

#include "indicators/indicator_page.h"
#include "shell/page_broadcaster.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class Tf_zbpx final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    explicit Tf_zbpx(QWidget* owner = nullptr);

    void handle_message(int message) override;
    const indicator_page_model& model() const { return model_; }
    // The formula and name into e_yyzb and e_zbmm, the range emptied, "选择已有指标" chosen, then
    // "开始剖析".
    void analyse(const std::string& formula, const std::string& name);

protected:
    // The sets may have been loaded or changed while the page was hidden: the open tab shows them.
    void showEvent(QShowEvent* event) override;

private:
    // Fields from the model and back.
    void make_own_sets_page();
    void make_system_page();
    QWidget* make_lookup_page();
    void show_fields();
    void read_fields();
    void show_own_sets();
    void ts_syszbShow();
    void ts_selfzbShow();
    void rb_yyzbClick();
    void tv_syszbChange(QTreeWidgetItem* item);
    void lb_cgxlDblClick();
    void b_fzsrClick();
    void b_jsClick();
    void b_okClick();
    // A member or set operation of the model, then the page shown again. One that edits the own
    // sets is refused when their edits could not be kept.
    template <class F>
    void own_set_operation(F&& f, bool edits);

    indicator_page_model model_;
    QRadioButton* rb_yyzb;
    QLineEdit* e_yyzb;
    QRadioButton* rb_selfzb;
    QLineEdit* e_selfzb;
    QPushButton* b_fzsr;
    QTabWidget* pg_zbcollect;
    QWidget* ts_selfzb;
    QWidget* ts_syszb;
    QComboBox* cb_fz;
    QListWidget* lb_save;
    QTreeWidget* tv_syszb;
    QRadioButton* rb_js_zbcode;
    QLineEdit* e_js_zbcode;
    QRadioButton* rb_js_zbcaption;
    QLineEdit* e_js_zbcaption;
    QPlainTextEdit* m_js_result;
    QLineEdit* me_zbqzfrom;
    QLineEdit* me_zbqzto;
    QLineEdit* e_zbmm;
    QPushButton* b_ok;
    std::vector<QPushButton*> member_buttons_;  // need a chosen own set
};

#pragma once
// "指标组合设置" (f_zbzh_set): the list of indicator combinations of "database/zbzh.zbz", one line
// a code or formula, a blank and its name. The list is edited here, saved to or loaded from a
// combination file of the user's choice, and "确定" writes it back as the page's default list.
//   if (Tf_zbzh_set::run()) reload_the_list();
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;

class Tf_zbzh_set final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbzh_set(QWidget* owner = nullptr);
    // Modal over the lines of database/zbzh.zbz. On OK the lines, already written to that file;
    // nothing on cancel. A file that cannot be read, or holds more lines than the list, is named in
    // a message and the dialog does not open, so the file is never written over.
    static std::optional<std::vector<std::string>> run();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What the controls do, connected to them when the window is built.
    void b_fzsrClick();
    void b_addClick();
    void b_insertClick();
    void b_modifyClick();
    void b_deleteClick();
    void b_clearClick();
    void b_saveClick();
    void b_loadClick();
    void lb_zbzh_setClick();

    friend struct modal_call;
    void start(const std::vector<std::string>& lines);
    std::vector<std::string> read() const;
    void show_lines(const std::vector<std::string>& lines);
    // The entry of the two edits, or nothing after a message when the list is full.
    std::optional<std::string> new_entry() const;
    // The line of the two edits, or nothing after a message when the code is empty.
    std::optional<std::string> entry_of_edits() const;
    void clear_edits();
    void confirm();

    QLineEdit* e_zbcode;
    QLineEdit* e_zbmm;
    QListWidget* lb_zbzh_set;
};

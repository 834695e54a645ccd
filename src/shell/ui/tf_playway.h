#pragma once
// The play-way dialog "玩法设置": the user's list of play ways with their data positions; the
// entry of the current positions is selected, a double click chooses at once. The list is written
// back whenever the dialog closes.
//   if (const auto chosen = Tf_playway::run({entry.str_playway_site})) use(chosen->name, chosen->site);
#include <optional>

#include "shell/playway_list.h"
#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class Tf_playway final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_playway(QWidget* owner = nullptr);

    // Modal; the name and positions on "确定", nothing on "取消" or when closed.
    static std::optional<playway_result> run(const playway_request& request);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend struct modal_call;
    void start(const playway_request& request);
    playway_result read() const { return model_.result(); }
    void show_list();
    void read_edits();
    void ListBox1Click(int row);
    void b_okClick();

    QListWidget* ListBox1;
    QLineEdit* e_name;
    QLineEdit* e_site;
    QPushButton* b_add;
    QPushButton* b_modify;
    QPushButton* b_delete;
    QPushButton* b_up;
    QPushButton* b_down;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    playway_dialog_model model_{playway_entries()};
};

Tf_playway* f_playway();

#pragma once
// The list editor "编辑": one item per line, with both scroll bars and a hint line.
//   const auto edited = Tf_memo::run({.lines = set_names});
//   if (edited) rename_sets(edited->lines);
#include <optional>

#include "shell/list_editor.h"
#include "shell/ui/shared_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Tf_memo final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_memo(QWidget* owner = nullptr);

    // Modal; the edited lines on "确定", nothing on "取消".
    static std::optional<list_edit_result> run(const list_edit_request& request);

private:
    friend struct modal_call;
    void start(const list_edit_request& request);
    list_edit_result read() const;

    QPlainTextEdit* m_content;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QLabel* l_hint;
};

// The one editor; its widgets are private (tests find them by object name).
Tf_memo* f_memo();

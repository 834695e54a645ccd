#pragma once
// The dialog "关联统计" (f_gltj): for the number group of the association tab, how often every main
// number was drawn in the draws following the draws that match it, over a range of issues. It
// only reads the working set and writes three lines into its memo; "返回" closes it.
#include "charts/association_stats.h"
#include "shell/ui/shared_dialog.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class Tf_gltj final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_gltj(QWidget* owner = nullptr);

    // Fills the issue combos from the working set (first and last issue chosen), computes, and
    // shows the dialog modally for the group. The cursor of the working set is put back.
    static void run(const association_group& group);
    // The same without the modal loop, for a test or a screenshot.
    void start(const association_group& group);
    // Counts again with the controls as they are; an end issue no draw has leaves the memo.
    void compute();

private:
    association_group group_;
    QComboBox* cb_qsfrom;
    QComboBox* cb_qsto;
    QComboBox* cb_next;
    QComboBox* cb_from;
    QCheckBox* cb_sort;
    QPlainTextEdit* Memo1;
};

Tf_gltj* f_gltj();

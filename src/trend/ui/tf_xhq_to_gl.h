#pragma once
// The floating window "提示" of the selection row: it opens beside the mouse when a value of a
// 走势图 column is picked, collects values ("+") and turns them into a custom-indicator condition
// of the combination window ("转过滤"). Frameless, sky blue, not modal.
#include <QWidget>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

class Tf_xhq_to_gl : public QWidget {
    Q_OBJECT
public:
    explicit Tf_xhq_to_gl(QWidget* parent = nullptr);

    // A pick in a column: a new formula empties the typed values.
    void picked(const std::string& formula, const std::string& caption, int32_t value);
    // Top 18 px below and left 10 px right of the point; shown.
    void show_at(QPoint global);
    const std::string& formula() const { return formula_; }
    const std::string& caption() const { return caption_; }
    int32_t value() const { return value_; }

private:
    // What the controls do, connected to them when the window is built.
    void b_addClick();
    // "转过滤": the condition at the end of its list, then hidden; a message and nothing else on
    // bad input.
    void Button1Click();

    std::string formula_;
    std::string caption_;
    int32_t value_ = 0;
    QPushButton* b_add = nullptr;
    QCheckBox* cb_lc = nullptr;
    QCheckBox* cb_rc = nullptr;
    QLineEdit* e_qz = nullptr;
    QLineEdit* e_zb = nullptr;
};

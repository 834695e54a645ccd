#pragma once
// Good: private nested types with labels of their own, and the private widgets after them.
#include <QWidget>

class after_nested : public QWidget {
public:
    explicit after_nested(QWidget* parent = nullptr);

private:
    struct row_widgets {
        QLabel* l_name;

    public:
        QCheckBox* cb_on;
    };
    class editor {
    public:
        QLineEdit* e_text;
    };
    QLabel* l_title;
    std::vector<row_widgets> rows_;
};

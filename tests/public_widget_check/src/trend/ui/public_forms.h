/*
 * The public members carry the same widget, timer and model types through different spellings,
 * such as a second declarator, a template argument, a reference or a nested struct, while the
 * private members hold plain values.
 */
#pragma once
// Bad: each public member shows a widget or model in another form.
#include <QPointer>

class public_forms : public QWidget {
    Q_OBJECT
public:
    explicit public_forms(int rows) : rows_{rows}, title_{} {}
    Tf_zhgl* dialog = nullptr;
    QLabel *l_from, *l_to;
    QLabel* l_title = new QLabel(QStringLiteral("标题"), this);
    QLabel* l_hint{new QLabel(this)};
    std::vector<QCheckBox*> boxes;
    QPointer<QLabel> l_tip;
    std::unique_ptr<QTimer> poll;
    QLabel* const l_fixed = nullptr;
    QWidget& owner;
    QTimer tick;
    QLineEdit* edits[2];
    struct parts {
        QPushButton* b_ok;
    };

private:
    int rows_;
    QString title_;
};

template <class Row>
class typed_panel : public QWidget {
public:
    // Here the model type takes a template argument, which stands between its name and the star.
    value_table_model<Row>* model;
};

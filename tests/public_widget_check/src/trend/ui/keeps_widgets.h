#pragma once
// Good: widgets private, accessors that hand out values, a parenthesis on a public line, a
// commented member, a macro continued over a backslash, members outside any class.
#include <QWidget>

// A line continued over a backslash.
// clang-format off
#define KEEPS_WIDGETS_NAME(x) \
    #x
// clang-format on

QWidget* outside_any_class;

class keeps_widgets : public QWidget {
    Q_OBJECT
public:
    explicit keeps_widgets(QWidget* parent = nullptr);
    QWidget* page() const { return page_; }
    std::function<void(QPushButton*)> on_click;
    int chosen_row = -1;
    message_receiver* receiver = nullptr;
    // QPushButton* bt_old;
    static constexpr const char* names[] = {"a;b", "[c"};

signals:
    void applied(int row);

private slots:
    void clicked();

private:
    QPushButton* bt_ok;
    QWidget* page_ = nullptr;
    plan_view* view_;
};

#pragma once
// Good: widgets private, accessors that hand out values, a parenthesis on a public line, a
// commented member, a macro continued over a backslash, members outside any class, function
// bodies and initialisers holding widgets, operators, values of Qt and of the program.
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
    explicit keeps_widgets(std::vector<int> rows = {}, QWidget* parent = nullptr);
    QWidget* page() const { return page_; }
    void fill() {
        QLabel* l_local = nullptr;
        show(l_local);
    }
    Tf_zhgl& operator=(const Tf_zhgl& other) = delete;
    std::function<void(QPushButton*)> on_click;
    std::function<void()> refresh = [this] {
        QLabel* l_inner = nullptr;
        show(l_inner);
    };
    enum class mode : int { plain, marked };
    int chosen_row = -1;
    int result = QDialog::Accepted;
    QString title;
    QList<QColor> colors;
    QMetaObject::Connection link;
    message_receiver* receiver = nullptr;
    plan_row* row = nullptr;
    // QPushButton* bt_old;
    /* QPushButton* bt_older;
       QLabel* l_oldest; */
    static constexpr const char* names[] = {"a;b", "[c", "http://x/{"};

signals:
    void applied(int row);

private slots:
    void clicked();

private:
    QPushButton* bt_ok;
    QWidget* page_ = nullptr;
    plan_view* view_;
};

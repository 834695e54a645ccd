#pragma once
// The 高级条件 sub-tab (ts_advance) as far as the window's model holds it: one row per part of the
// advanced panel with its select box, name, text and 容错 box. A condition set loaded from a file
// can tick advanced rows; here they are seen and can be unticked, so no condition filters unseen.
#include <QWidget>

class QTableWidget;
class QTableWidgetItem;
class zh_model;

class advanced_rows_view final : public QWidget {
    Q_OBJECT
public:
    explicit advanced_rows_view(zh_model& model, QWidget* parent = nullptr);
    ~advanced_rows_view() override;

private:
    void refresh();
    void edited(QTableWidgetItem* item);

    zh_model& model_;
    int subscription_ = 0;
    QTableWidget* rows_;
};

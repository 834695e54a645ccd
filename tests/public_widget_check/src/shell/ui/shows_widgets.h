#pragma once
// Bad: a window whose public section holds widgets and models.
// The blank before the star is part of the case.
// clang-format off
#include <QWidget>

class QPushButton;
class QTableWidget;

class shows_widgets : public QWidget {
public:
    explicit shows_widgets(QWidget* parent = nullptr);
    QPushButton* bt_ok;
    QTableWidget *sg_result = nullptr;
    plan_view* view;
    const series_model* rows{};
    // clang-format on

private:
    QPushButton* bt_cancel;
};

#pragma once
// Good: a logic header is not a widget header (it holds no widget in practice; the check reads
// only src/<layer>/ui/).
struct outside_ui {
    QWidget* owner = nullptr;
};

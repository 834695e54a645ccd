#pragma once
// Bad: every member of a struct is public.
#include <QLabel>

struct open_struct {
    int count = 0;
    QLabel* l_info = nullptr;
    std::vector<int> values{1, 2, 3};
};

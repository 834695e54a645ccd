#pragma once
// Small helpers for the widgets of the advanced-condition panel and its builder dialogs.
#include <QPushButton>
#include <QString>
#include <string_view>

#include "combination/ui/named_widget.h"

inline QString qtext(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A button that Enter does not press unless it has the focus.
inline QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* b = named(new QPushButton(QString::fromUtf8(caption), parent), name);
    b->setAutoDefault(false);
    return b;
}

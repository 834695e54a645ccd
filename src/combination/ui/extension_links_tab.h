#pragma once
// The sub-tab "扩展条件" (ts_extend): seven links, each bringing up one chart tab of the trend
// analysis window. Blue text, red with a hand cursor under the mouse. While no trend window is
// provided the links are disabled and their tooltip says so.
#include <QWidget>

class extension_links_tab final : public QWidget {
    Q_OBJECT
public:
    explicit extension_links_tab(QWidget* parent = nullptr);
};

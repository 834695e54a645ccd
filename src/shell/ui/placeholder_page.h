#pragma once
// Stand-in for a page window whose subsystem is not written yet: it carries the page's object name
// and caption, says in one line that the page is not there yet, takes its place in the broadcasts
// and remembers what it received.
#include <QWidget>
#include <vector>

#include "shell/page_broadcaster.h"

class placeholder_page final : public QWidget, public message_receiver {
    Q_OBJECT
public:
    placeholder_page(const QString& object_name, const QString& caption, QWidget* owner = nullptr);

    void handle_message(int message) override { received_.push_back(message); }
    const std::vector<int>& received() const { return received_; }

private:
    std::vector<int> received_;
};

#pragma once
// The combination window shown over the real 双色球 history, for the window tests of its menus and
// dialogs: label text, menu entries by name, and the window put away afterwards.
#include <QAction>
#include <QLabel>
#include <memory>

#include "../combination_fixture.h"
#include "combination/ui/tf_zh.h"
#include "shell/messages_ids.h"
#include "support/ui/find_child.h"

class zh_window_fixture : public combination_fixture {
protected:
    void SetUp() override {
        combination_fixture::SetUp();
        use_ssq();
        window = std::make_unique<Tf_zh>();
        window->handle_message(msg_draws_changed);
        window->resize(1260, 660);
        window->show();
        messages.clear();
    }
    void TearDown() override {
        window.reset();
        combination_fixture::TearDown();
    }
    QString label(const char* name) const { return child<QLabel>(window.get(), name)->text(); }
    void trigger(const char* entry) { child<QAction>(window.get(), entry)->trigger(); }

    std::unique_ptr<Tf_zh> window;
};

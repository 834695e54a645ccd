#pragma once
// The indicator collection "指标收集" (f_zbcollect) of the 形态及常用指标荐杀 tab: the items of
// save/tdsh/xtjs_zb.txt ("caption    code"), added through the indicator picker, deleted, moved.
// "确定" deletes the plan files of the deleted items and writes the list back; "取消" changes no
// file.
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QListWidget;

struct indicator_collection_request {
    std::vector<std::string> items;
    int type = 0;  // the lottery type whose plan files go with the items
};

class Tf_zbcollect final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbcollect(QWidget* owner = nullptr);
    // The items after "确定" (list and files written), nothing after "取消".
    static std::optional<std::vector<std::string>> run(const indicator_collection_request& request);

private:
    friend struct modal_call;
    void start(const indicator_collection_request& request);
    std::vector<std::string> read() const { return items_; }
    void Button1Click();
    void Button2Click();
    void move(int step);
    void Button7Click();
    void Button5Click();
    void show_items(int selected);

    QListWidget* lb_zb;
    std::vector<std::string> items_;
    std::vector<std::string> deleted_;  // their plan files go on "确定"
    int type_ = 0;
};

Tf_zbcollect* f_zbcollect();

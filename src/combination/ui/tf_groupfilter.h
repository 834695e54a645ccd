#pragma once
// The batch filter "批量过滤" (f_groupfilter): a list of condition-set files, run one after the other
// by the combination window (the first with 常规过滤, the others with 继续过滤).
//   if (const auto files = Tf_groupfilter::run({})) model.batch_filter(files->files);
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QListWidget;
class QPushButton;

inline constexpr const char* batch_file_filter = "过滤条件文件(*.zh)|*.zh";
inline constexpr const char* batch_add_title = " 加入过滤条件文件";

struct batch_filter_request {};
struct batch_filter_result {
    std::vector<std::string> files{};
};

class Tf_groupfilter final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_groupfilter(QWidget* owner = nullptr);

    // Modal; the files of the list on "开始过滤", nothing on "返回". The list stays for the next time.
    static std::optional<batch_filter_result> run(const batch_filter_request& request);

private:
    friend struct modal_call;
    void start(const batch_filter_request&) {}
    batch_filter_result read() const;

    QListWidget* lb_cond;
    QPushButton* b_add;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
};

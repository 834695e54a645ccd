#include "shell/store_edit_guard.h"

#include <array>
#include <utility>

#include "platform/messages.h"

namespace {

// In the order of the enumeration.
// clang-format off
constexpr std::array<const char*, store_count> captions{
    "设置文件",          // datainfo
    "数据版本信息",      // procinfo
    "五行及生肖设置",    // property_tables
    "彩种设置",          // lottery_types_file
    "开奖数据",          // history
    "警报设置",          // alarm_settings
    "计划公式收集库",    // ssjh_library
    "冷温热设置",        // lwrset
    "走势图表系统",      // vergrid_default
    "指标集",            // indicator_sets
    "定胆杀号窗体参数",  // control_ini
    "魔力定杀组合方案",  // predict_xml
    "追号攻略设置",      // zhgl_xml
    "玩法列表"};         // playway_list
// clang-format on
static_assert(captions.back() != nullptr, "a caption for every store");

store_edits_check& current_check() {
    static store_edits_check check;
    return check;
}

}  // namespace

const char* store_caption(store_id id) { return captions.at(static_cast<std::size_t>(id)); }

std::string store_not_loaded_text(store_id id) {
    return std::string(store_caption(id)) +
           "没有载入（见启动时的提示），在这里所做的修改无法保存。请排除问题后重新启动本软件。";
}

store_edits_check set_store_edits_check(store_edits_check check) {
    return std::exchange(current_check(), std::move(check));
}

bool store_edits_kept(store_id id) {
    const store_edits_check& check = current_check();
    return !check || check(id);
}

void refuse_store_edit(store_id id) { show_message(store_not_loaded_text(id)); }

bool may_edit_store(store_id id) {
    if (store_edits_kept(id)) return true;
    refuse_store_edit(id);
    return false;
}

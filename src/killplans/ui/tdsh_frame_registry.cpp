/*
 * Keeps one table of handlers by plan kind and one by command id, filled from elsewhere and run by
 * key. A run looks its key up and calls what it finds; an empty place only gets noted under the
 * key's name. The frame's item list checks both tables for the same keys.
 */
#include "killplans/ui/tdsh_frame_registry.h"

// The table is built on the first call, so a registration made at any moment finds it ready.
tdsh_evaluation_table& tdsh_evaluations() {
    static tdsh_evaluation_table table;
    return table;
}

void run_tdsh_evaluation(Tf_tdsh& window, plan_kind kind) {
    if (const tdsh_evaluation* fn = tdsh_evaluations().find(kind))
        (*fn)(window, kind);
    else
        note_unregistered_run("tdsh_evaluation", kind_name(kind));
}

tdsh_command_table& tdsh_commands() {
    static tdsh_command_table table;
    return table;
}

void run_tdsh_command(Tf_tdsh& window, tdsh_command_id id) {
    if (const tdsh_command* fn = tdsh_commands().find(id))
        (*fn)(window);
    else
        note_unregistered_run("tdsh_command", tdsh_command_name(id));
}

const std::vector<tdsh_menu_entry>& tdsh_pm_entries() {
    using enum tdsh_command_id;
    static const std::vector<tdsh_menu_entry> entries{{n_fazh, "方案综合"},
                                                      {n_currow_pltj, "当前行频率统计", "N1"},
                                                      {n_gszqlsort, "公式按准确率排序", "N2"},
                                                      {n_gsplsort, "公式按频率排序"}};
    return entries;
}

const std::vector<tdsh_menu_entry>& tdsh_pm1_entries() {
    using enum tdsh_command_id;
    // N14, N16 and N17 repeat captions of the other menu under ids of their own, so each needs its
    // own registration.
    static const std::vector<tdsh_menu_entry> entries{
        {n_gsss, "单个公式搜索"},          {n_yhfa, "优化当前方案"},  {n_dcsj, "导出杀号数据", "N7"},
        {n_collectgs, "收集当前公式"},     {n_savegsz, "保存公式组"}, {n_drgs, "导入公式文件"},
        {n_yctogl, "预测转至过滤", "N10"}, {n_glcond, "过滤条件"},    {N14, "当前行频率统计", "N13"},
        {N16, "公式按准确率排序", "N15"},  {N17, "公式按频率排序"}};
    return entries;
}

// Registration is read at the moment of the call; a later one shows only in a new list.
std::vector<tdsh_frame_item> tdsh_frame_items() {
    std::vector<tdsh_frame_item> items;
    for (plan_kind kind : page_order_kinds)
        items.push_back({"tdsh_evaluation", std::string(kind_name(kind)), tdsh_evaluations().has(kind)});
    for (const tdsh_command_row& row : tdsh_command_rows)
        items.push_back({"tdsh_command", row.name, tdsh_commands().has(row.id)});
    return items;
}

#include "shell/ui/page_registry.h"

#include <map>

const std::vector<page_info>& page_infos() {
    static const std::vector<page_info> pages{
        {"f_zhgl", "ts_zhgl", "追号攻略"}, {"f_predict", "ts_predict", "预测集锦"}, {"f_tdsh", "ts_tdsh", "定胆杀号"},
        {"f_fxd", "ts_fxd", "综合分析"},   {"f_zh", "ts_zh", "vava"},               {"f_tjq", "ts_tjq", "统计区"},
        {"f_moredb", "ts_moredb", "更多图表"}, {"f_set", "ts_set", "设置"},          {"f_zbpx", "ts_zbpx", "指标管理"},
        {"f_vedio", "ts_vedio", "开奖视频"},
    };
    return pages;
}

const page_info* find_page_info(const QString& key) {
    for (const page_info& p : page_infos()) {
        if (key == QLatin1String(p.name) || key == QString::fromUtf8(p.caption) || key == QLatin1String(p.tab))
            return &p;
    }
    return nullptr;
}

namespace {
std::map<std::string, page_factory>& factories() {
    static std::map<std::string, page_factory> f;
    return f;
}
}  // namespace

void register_page_factory(const std::string& name, page_factory factory) { factories()[name] = std::move(factory); }

page_factory registered_page_factory(const std::string& name) {
    const auto it = factories().find(name);
    return it == factories().end() ? page_factory{} : it->second;
}

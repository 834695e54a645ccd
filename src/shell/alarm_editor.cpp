#include "shell/alarm_editor.h"

#include "shell/alarm_dialogs.h"
#include "shell/number_picker.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "store/draw_tables.h"
#include "store/lottery_types.h"
#include "store/row_restore.h"
#include "formula/tmycompiler.h"
#include "platform/ini_file.h"

namespace {

constexpr int number_items = 49;

std::vector<std::string> make_number_items() {
    std::vector<std::string> items{"任意码"};
    for (int k = 1; k <= number_items; ++k) items.push_back(format_ball_number(k));
    return items;
}

// Blanks and control characters (codes up to 32) at both ends go.
std::string trimmed_of_controls(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
    return text.substr(b, e - b);
}

void trim(std::string& text) { text = trimmed_of_controls(text); }

// A list choice below 0 takes the first item; past the end the last.
int item_index(int& index, const std::vector<std::string>& items) {
    index = std::clamp(index, 0, static_cast<int>(items.size()) - 1);
    return index;
}

struct conversion_failure {
    std::string message;
};

// (q-1) of a draw count as typed.
std::string draws_minus_one(const std::string& q) {
    int32_t value = 0;
    if (!parse_ini_integer(q, value)) throw conversion_failure{"“" + q + "”不是有效的整数。"};
    return std::to_string(static_cast<int64_t>(value) - 1);
}

std::string main_number_list() {
    std::string out;
    for (int i = 1; i <= work_main_count; ++i) out += "z_num" + std::to_string(i) + ",";
    return out;
}

std::string join_at(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& f : fields) {
        if (!out.empty()) out += '@';
        out += f;
    }
    return out;
}

struct one_alarm {
    std::string caption, formula, param;
};

one_alarm single_number_alarm(const alarm_editor_fields& f, int h, bool any_number) {
    const std::string n_text = alarm_number_items()[static_cast<std::size_t>(h)];
    const std::string param = join_at(
        {"0", std::to_string(h), std::to_string(f.dm_style), f.dm_qs, f.dm_compare, f.dm_cs, f.dm_onlyone ? "1" : "0"});
    if (f.dm_style == 0) {
        return {(any_number ? "单码" : "单码报警：") + n_text + "遗漏" + f.dm_qs + "期以上",
                "combine_num_ylz(" + main_number_list() + n_text + ")>" + draws_minus_one(f.dm_qs), param};
    }
    // "重复号码不累加" counts a number once per draw, which is mode 0 of combine_num_cs; mode 1
    // adds up every occurrence.
    const std::string mode = f.dm_onlyone ? "0" : "1";
    return {"单码报警：" + n_text + "在近" + f.dm_qs + "期内出现次数" + f.dm_compare + f.dm_cs +
                (f.dm_onlyone ? "(重复不累加)" : ""),
            "combine_num_cs(" + main_number_list() + n_text + "," + f.dm_qs + "," + mode + ")" + f.dm_compare + f.dm_cs,
            param};
}

// The numbers of a group text such as "01,02,03".
int group_size(const std::string& group) {
    int count = 0;
    bool in_piece = false;
    for (const char c : group) {
        if (c == ',') {
            in_piece = false;
        } else if (!in_piece && static_cast<unsigned char>(c) > ' ') {
            in_piece = true;
            ++count;
        }
    }
    return count;
}

// The UTF-8 characters of a text.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The base's tickets: each run of digits, padded on the left with "0" to the main count.
std::string base_tickets(const std::string& content) {
    std::string joined;
    for (const char c : content) {
        if (c != '\r' && c != '\n') joined += c;
    }
    std::string out;
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        if (static_cast<int>(run.size()) < work_main_count)
            run.insert(0, static_cast<std::size_t>(work_main_count) - run.size(), '0');
        if (!out.empty()) out += ',';
        out += run;
        run.clear();
    };
    for (const char c : joined) {
        if (c >= '0' && c <= '9')
            run += c;
        else
            flush();
    }
    flush();
    return out;
}

// A number group or a tail group: how many of its members a draw holds is the call's value.
struct group_choice {
    int kind;
    std::string caption_head;  // "号码组报警：号码组："
    std::string group;         // as the user gave it
    std::string call;          // e_hmzh(...) or e_whzh(...)
    int members;
    int style;
    std::string qs, compare, cs;
};

one_alarm group_alarm(const group_choice& g) {
    const std::string param =
        join_at({std::to_string(g.kind), g.group, std::to_string(g.style), g.qs, g.compare, g.cs});
    if (g.style == 0)
        return {g.caption_head + g.group + "遗漏" + g.qs + "期以上", "count(" + g.call + "=0," + g.qs + ")=" + g.qs,
                param};
    return {g.caption_head + g.group + "在近" + g.qs + "期内出现次数" + g.compare + g.cs,
            "count(" + g.call + "=" + std::to_string(g.members) + "," + g.qs + ")" + g.compare + g.cs, param};
}

void append_part(alarm_texts& texts, const one_alarm& alarm) {
    auto add = [](std::string& text, const std::string& part) {
        if (!text.empty()) text += '\\';
        text += part;
    };
    add(texts.caption, alarm.caption);
    add(texts.formula, alarm.formula);
    add(texts.param, alarm.param);
}

alarm_build failed(const std::string& message) { return {std::nullopt, message}; }

alarm_build build(alarm_editor_fields& f) {
    alarm_texts texts;
    switch (f.kind) {
    case alarm_single_number: {
        trim(f.dm_qs);
        trim(f.dm_cs);
        item_index(f.dm_style, alarm_style_items());
        item_index(f.dm_hm, alarm_number_items());
        if (f.dm_hm != 0) {
            append_part(texts, single_number_alarm(f, f.dm_hm, false));
        } else {
            // One alarm per number of the type (the list holds 01..49).
            const int first = std::max(1, main_min);
            const int last = std::min(number_items, main_max);
            for (int h = first; h <= last; ++h) append_part(texts, single_number_alarm(f, h, true));
        }
        break;
    }
    case alarm_number_group: {
        trim(f.fs_hm);
        trim(f.fs_qs);
        trim(f.fs_cs);
        item_index(f.fs_style, alarm_style_items());
        if (f.fs_hm.empty()) return failed("号码组不能为空！");
        // The group counts as drawn when all its numbers are drawn, as the tail group does.
        append_part(texts,
                    group_alarm({alarm_number_group, "号码组报警：号码组：", f.fs_hm, "e_hmzh(0," + f.fs_hm + ")",
                                 group_size(f.fs_hm), f.fs_style, f.fs_qs, f.fs_compare, f.fs_cs}));
        break;
    }
    case alarm_tail_group: {
        trim(f.whz_hm);
        trim(f.whz_qs);
        trim(f.whz_cs);
        item_index(f.whz_style, alarm_style_items());
        if (f.whz_hm.empty()) return failed("尾号组不能为空！");
        const std::vector<std::string> digits = characters(f.whz_hm);
        std::string t;
        for (const std::string& c : digits) t += "," + c;
        append_part(texts,
                    group_alarm({alarm_tail_group, "尾号组报警：尾号组：", f.whz_hm, "e_whzh(0,1" + t + ")",
                                 static_cast<int>(digits.size()), f.whz_style, f.whz_qs, f.whz_compare, f.whz_cs}));
        break;
    }
    case alarm_tail_shape: {
        trim(f.xt_qs);
        const int w = item_index(f.xt_w, alarm_tail_position_items());
        const int x = item_index(f.xt_xt, alarm_shape_items());
        static const char* const shape_functions[] = {"dx(", "jo(", "zh(", "yy("};
        const std::string formula = "combine_num_ylz(" + std::string(shape_functions[x / 2]) + "z_num" +
                                    std::to_string(w + 1) + "%10" + (x % 2 == 0 ? "),0" : "),1") + ")>" +
                                    draws_minus_one(f.xt_qs);
        append_part(texts, {"尾形态报警：" + alarm_tail_position_items()[static_cast<std::size_t>(w)] + "的形态（" +
                                alarm_shape_items()[static_cast<std::size_t>(x)] + "）遗漏" + f.xt_qs + "期以上",
                            formula, join_at({"3", std::to_string(w), std::to_string(x), f.xt_qs})});
        break;
    }
    case alarm_indicator: {
        trim(f.zb_sel);
        trim(f.zb_yl_z);
        trim(f.zb_yl_qs);
        trim(f.zb_cs_z);
        trim(f.zb_cs_qs);
        trim(f.zb_cs_cs);
        trim(f.zb_yc_qs);
        if (f.zb_sel.empty()) return failed("请先选择指标。");
        const std::size_t blank = f.zb_sel.find(' ');
        const std::string name = blank == std::string::npos ? f.zb_sel : trimmed_of_controls(f.zb_sel.substr(0, blank));
        const std::string code = blank == std::string::npos ? f.zb_sel : trimmed_of_controls(f.zb_sel.substr(blank));
        if (f.zb_subkind == indicator_value_omission) {
            if (f.zb_yl_z.empty()) return failed("未选择指标值。");
            const std::string& v = f.zb_yl_z;
            append_part(texts, {"指标值遗漏报警：" + name + "的值（" + v + "）遗漏" + f.zb_yl_qs + "期以上",
                                "count(in(" + code + "," + v + ")," + f.zb_yl_qs + ")=0",
                                join_at({"4", name, code, "0", v, f.zb_yl_qs})});
        } else if (f.zb_subkind == indicator_repeat) {
            append_part(texts, {"指标遗传警报：" + name + "的当前遗传>=" + f.zb_yc_qs + "期",
                                "combine_ycz(" + code + "," + code + ")>" + draws_minus_one(f.zb_yc_qs),
                                join_at({"4", name, code, "1", f.zb_yc_qs})});
        } else {
            if (f.zb_cs_z.empty()) return failed("未选择指标值。");
            const std::string& v = f.zb_cs_z;
            append_part(texts, {"指标值出现次数报警：" + name + "的值（" + v + "）在近" + f.zb_cs_qs + "期内出现次数" +
                                    f.zb_cs_compare + f.zb_cs_cs,
                                "count(in(" + code + "," + v + ")," + f.zb_cs_qs + ")" + f.zb_cs_compare + f.zb_cs_cs,
                                join_at({"4", name, code, "2", v, f.zb_cs_qs, f.zb_cs_compare, f.zb_cs_cs})});
        }
        break;
    }
    case alarm_base: {
        trim(f.dd_qs);
        trim(f.dd_cs);
        const int style = item_index(f.dd_style, alarm_base_style_items());
        const std::string b = base_tickets(f.dd_content);
        if (b.empty()) return failed("大底中没有包含一注号码，请重新输入。");
        append_part(texts, {"大底警报：" + f.dd_qs + "期内出现次数" + f.dd_compare + f.dd_cs + "（" +
                                alarm_base_style_items()[static_cast<std::size_t>(style)] + "号码：" + b + "）",
                            "count(in(" + std::string(style == 0 ? "z_dxhm" : "z_zxhm") + "," + b + ")," + f.dd_qs +
                                ")" + f.dd_compare + f.dd_cs,
                            join_at({"5", std::to_string(style), b, f.dd_qs, f.dd_compare, f.dd_cs})});
        break;
    }
    default: f.kind = alarm_single_number; return build(f);
    }
    return {texts, {}};
}

}  // namespace

const std::vector<std::string>& alarm_number_items() {
    static const std::vector<std::string> items = make_number_items();
    return items;
}

const std::vector<std::string>& alarm_style_items() {
    static const std::vector<std::string> items{"遗漏", "出现次数"};
    return items;
}

const std::vector<std::string>& alarm_compare_items() {
    static const std::vector<std::string> items{">", "<", "="};
    return items;
}

const std::vector<std::string>& alarm_tail_position_items() {
    static const std::vector<std::string> items{"尾1", "尾2", "尾3", "尾4", "尾5", "尾6", "尾7"};
    return items;
}

const std::vector<std::string>& alarm_shape_items() {
    static const std::vector<std::string> items{"大", "小", "奇", "偶", "质", "合", "阴", "阳"};
    return items;
}

const std::vector<std::string>& alarm_base_style_items() {
    static const std::vector<std::string> items{"单选", "组选"};
    return items;
}

alarm_build build_alarm_texts(alarm_editor_fields& fields) {
    try {
        return build(fields);
    } catch (const conversion_failure& e) {
        return failed(e.message);
    }
}

namespace {

std::vector<std::string> split_at(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Field i as text into target, when present.
void take(const std::vector<std::string>& f, std::size_t i, std::string& target) {
    if (i < f.size()) target = f[i];
}

// Field i as a list index into target, when present, a number and inside the list.
void take_index(const std::vector<std::string>& f, std::size_t i, int& target, std::size_t items) {
    int32_t v = 0;
    if (i < f.size() && parse_ini_integer(trimmed_of_controls(f[i]), v) && v >= 0 &&
        static_cast<std::size_t>(v) < items)
        target = v;
}

// A comparison field, when it is one of the list's.
void take_compare(const std::vector<std::string>& f, std::size_t i, std::string& target) {
    const auto& items = alarm_compare_items();
    if (i < f.size() && std::find(items.begin(), items.end(), f[i]) != items.end()) target = f[i];
}

// The fields of a number group or tail group: the group, style, draws, comparison, count.
void take_group(const std::vector<std::string>& f, std::string& group, int& style, std::string& qs,
                std::string& compare, std::string& cs) {
    take(f, 1, group);
    take_index(f, 2, style, alarm_style_items().size());
    take(f, 3, qs);
    take_compare(f, 4, compare);
    take(f, 5, cs);
}

}  // namespace

bool fill_alarm_fields(const std::string& param, alarm_editor_fields& fields) {
    if (param.empty()) return false;
    const std::vector<std::string> f = split_at(param, '@');
    int kind = fields.kind;
    take_index(f, 0, kind, 6);
    fields.kind = kind;
    const std::size_t styles = alarm_style_items().size();
    switch (kind) {
    case alarm_single_number:
        take_index(f, 1, fields.dm_hm, alarm_number_items().size());
        take_index(f, 2, fields.dm_style, styles);
        take(f, 3, fields.dm_qs);
        take_compare(f, 4, fields.dm_compare);
        take(f, 5, fields.dm_cs);
        if (f.size() > 6) fields.dm_onlyone = f[6] == "1";
        break;
    case alarm_number_group:
        take_group(f, fields.fs_hm, fields.fs_style, fields.fs_qs, fields.fs_compare, fields.fs_cs);
        break;
    case alarm_tail_group:
        take_group(f, fields.whz_hm, fields.whz_style, fields.whz_qs, fields.whz_compare, fields.whz_cs);
        break;
    case alarm_tail_shape:
        take_index(f, 1, fields.xt_w, alarm_tail_position_items().size());
        take_index(f, 2, fields.xt_xt, alarm_shape_items().size());
        take(f, 3, fields.xt_qs);
        break;
    case alarm_indicator: {
        std::string name, code;
        take(f, 1, name);
        take(f, 2, code);
        fields.zb_sel = name + " " + code;
        take_index(f, 3, fields.zb_subkind, 3);
        if (fields.zb_subkind == indicator_value_omission) {
            take(f, 4, fields.zb_yl_z);
            take(f, 5, fields.zb_yl_qs);
        } else if (fields.zb_subkind == indicator_repeat) {
            take(f, 4, fields.zb_yc_qs);
        } else {
            take(f, 4, fields.zb_cs_z);
            take(f, 5, fields.zb_cs_qs);
            take_compare(f, 6, fields.zb_cs_compare);
            take(f, 7, fields.zb_cs_cs);
        }
        break;
    }
    case alarm_base:
        take_index(f, 1, fields.dd_style, alarm_base_style_items().size());
        take(f, 2, fields.dd_content);
        take(f, 3, fields.dd_qs);
        take_compare(f, 4, fields.dd_compare);
        take(f, 5, fields.dd_cs);
        break;
    default: break;
    }
    return true;
}

std::vector<std::string> alarm_text_parts(const std::string& text) { return split_at(text, '\\'); }

std::string join_values(const std::vector<int32_t>& values) {
    std::vector<std::string> texts;
    for (const int32_t v : values) texts.push_back(std::to_string(v));
    return join_number_group(texts);
}

std::optional<std::string> alarm_formula_error(const std::string& formula) {
    const std::string message = "警报条件的公式有误，不能编译：" + formula;
    // Compiled where it is evaluated: on the newest draw.
    row_restore keep(work_set);
    if (!work_set.is_empty()) work_set.last();
    try {
        if (formula_compiler.compile(formula)) return std::nullopt;
        return message;
    } catch (const std::exception& e) {
        return message + "（" + e.what() + "）";
    }
}

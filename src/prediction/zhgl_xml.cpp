/*
 * Moves the shared plan list between memory and one node of an XML file, chosen by the current
 * lottery type and main-number count. Loading and saving both read the whole file first, creating
 * the skeleton if needed, and then work on that node; saving writes the whole document back. Each
 * item becomes one element, its formulas packed into a single text by the join function and
 * unpacked by the split function. Both globals must therefore be set before either call, and be
 * the same for a save as for the load it follows.
 */
#include "prediction/zhgl_xml.h"

#include "store/lottery_types.h"
#include "platform/delimited_text.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml_document.h"
#include "shell/num_param_text.h"
#include "platform/app_dir.h"

std::string& zhgl_xml_path() {
    static std::string value;
    return value;
}

namespace {

constexpr int skeleton_counts = 7;  // main-number counts 1..7

// The default path is filled in only while the stored one is empty, so a path set earlier wins.
const std::string& file() {
    if (zhgl_xml_path().empty()) zhgl_xml_path() = app_path("save/zhgl_xml_file.xml");
    return zhgl_xml_path();
}

const std::string item_stem = "zhgl_ssjh_items";

// "cpstyle" / "cp" + type / "ssjh" / "p" + main count, created where missing.
pugi::xml_node plan_node(pugi::xml_node cpstyle) {
    // A main count above 7 has no skeleton node and gets one here; it reaches the disk only when
    // the document is saved.
    pugi::xml_node type = xml_child(cpstyle, "cp" + std::to_string(cur_lottery_type));
    return xml_child(xml_child(type, "ssjh"), "p" + std::to_string(work_main_count));
}

void open_document(xml_document& doc) {
    if (!file_exists(file())) new_zhgl_xml();
    doc.load(file());
}

// A backslash would be taken for a separator and a leading quote for the start of a quoted text. A
// quote further inside, as in a"b, needs no quoting.
bool needs_quotes(std::string_view formula) {
    if (!formula.empty() && formula.front() == '"') return true;
    for (const char c : formula) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\' || (u >= 1 && u <= 32)) return true;
    }
    return false;
}

void read_item(pugi::xml_node e, tzhgl_ssjh_item_data& item) {
    // Start from defaults, since the text may hold fewer than twenty formulas and the old ones
    // would otherwise remain in the slots after them.
    item = tzhgl_ssjh_item_data{};
    item.str_ssjh_mm = xml_read_text(e, "str_ssjh_mm", "");
    item.str_ssjh_item_type = xml_read_text(e, "str_ssjh_item_type", "");
    item.b_ssjh_style = num_param_byte(xml_read_int(e, "b_ssjh_style", 0), "b_ssjh_style");
    item.b_ssjh_fa = num_param_byte(xml_read_int(e, "b_ssjh_fa", 0), "b_ssjh_fa");
    item.i_ssjh_qs = xml_read_int(e, "i_ssjh_qs", 20);
    item.b_ssjh_fix_qsq = num_param_byte(xml_read_int(e, "b_ssjh_fix_qsq", 1), "b_ssjh_fix_qsq");
    item.i_ssjh_fix_qsq = xml_read_int(e, "i_ssjh_fix_qsq", 1);
    item.i_ssjh_hmgs = xml_read_int(e, "i_ssjh_hmgs", 3);
    item.i_ssjh_zq = xml_read_int(e, "i_ssjh_zq", 5);
    const std::vector<std::string> formulas = split_zhgl_formulas(xml_read_text(e, "a_str_ssjh_gs", ""));
    // Checked before copying, because the target array has exactly twenty slots.
    if (formulas.size() > static_cast<std::size_t>(zhgl_formula_max))
        throw range_error("计划“" + item.str_ssjh_mm + "”的公式超过20个");
    for (std::size_t f = 0; f < formulas.size(); ++f) item.a_str_ssjh_gs[f] = formulas[f];
}

void write_item(pugi::xml_node e, const tzhgl_ssjh_item_data& item) {
    xml_write(e, "str_ssjh_mm", item.str_ssjh_mm);
    xml_write(e, "str_ssjh_item_type", item.str_ssjh_item_type);
    xml_write(e, "b_ssjh_style", static_cast<int32_t>(item.b_ssjh_style));
    xml_write(e, "b_ssjh_fa", static_cast<int32_t>(item.b_ssjh_fa));
    xml_write(e, "i_ssjh_qs", item.i_ssjh_qs);
    xml_write(e, "b_ssjh_fix_qsq", static_cast<int32_t>(item.b_ssjh_fix_qsq));
    xml_write(e, "i_ssjh_fix_qsq", item.i_ssjh_fix_qsq);
    xml_write(e, "i_ssjh_hmgs", item.i_ssjh_hmgs);
    xml_write(e, "i_ssjh_zq", item.i_ssjh_zq);
    xml_write(e, "a_str_ssjh_gs", join_zhgl_formulas(item.a_str_ssjh_gs));
}

}  // namespace

void new_zhgl_xml() {
    xml_document doc;
    doc.reset("zhgl");
    pugi::xml_node root = doc.root();
    root.append_child("regular_set");
    pugi::xml_node cpstyle = root.append_child("cpstyle");
    // The names are built once and reused for each type and count node instead of being formatted
    // again every time.
    std::array<std::string, zhgl_item_max> item_names;
    for (int32_t m = 0; m < zhgl_item_max; ++m) item_names[static_cast<std::size_t>(m)] = item_stem + std::to_string(m);
    for (int n = 0; n < lottery_type_slots; ++n) {
        pugi::xml_node ssjh = cpstyle.append_child(("cp" + std::to_string(n)).c_str()).append_child("ssjh");
        for (int k = 1; k <= skeleton_counts; ++k) {
            pugi::xml_node p = ssjh.append_child(("p" + std::to_string(k)).c_str());
            for (const std::string& name : item_names) p.append_child(name.c_str());
        }
    }
    doc.save(file());
}

void load_zhgl_xml() {
    xml_document doc;
    open_document(doc);
    pugi::xml_node cpstyle = xml_child(doc.root(), "cpstyle");
    // This test has to come before plan_node, which adds a type node itself and would make the
    // file look filled.
    if (!cpstyle.first_child()) return;
    pugi::xml_node p = plan_node(cpstyle);

    tzhgl_ssjh_item& items = zhgl_ssjh_items();
    items.bln_ssjh_sort = xml_read_bool(p, "bln_ssjh_sort", true);
    items.bln_ssjh_nolong = xml_read_bool(p, "bln_ssjh_nolong", true);
    items.bln_ssjh_getzh = xml_read_bool(p, "bln_ssjh_getzh", true);
    // Declared outside the try block because the handler and the final reset both need to know how
    // far reading got.
    std::size_t m = 0;
    try {
        for (pugi::xml_node e = p.first_child(); e; e = e.next_sibling(), ++m) {
            // Tested before the element is read, so a 151st element raises the error instead of
            // writing past the array; the 150 items already read stay.
            if (m == items.data.size()) throw range_error("搜索计划超过150项");
            read_item(e, items.data[m]);
        }
    } catch (...) {
        // The list ends before the item that could not be read.
        for (std::size_t rest = m; rest < items.data.size(); ++rest) items.data[rest] = tzhgl_ssjh_item_data{};
        // The caller still gets the error, but finds a consistent list: if the element at index 2
        // fails, items 0 and 1 remain and 2 to 149 are back at their defaults.
        throw;
    }
    // Stale items of another type or count would reappear once a name is typed: start them fresh.
    for (; m < items.data.size(); ++m) items.data[m] = tzhgl_ssjh_item_data{};
}

void save_zhgl_xml() {
    xml_document doc;
    open_document(doc);
    pugi::xml_node p = plan_node(xml_child(doc.root(), "cpstyle"));
    // The old elements must go first, as new ones are appended. Saving three items over five would
    // otherwise leave the old five in front, and the next load would read those first.
    xml_remove_children(p);
    const tzhgl_ssjh_item& items = zhgl_ssjh_items();
    xml_write(p, "bln_ssjh_sort", items.bln_ssjh_sort);
    xml_write(p, "bln_ssjh_nolong", items.bln_ssjh_nolong);
    xml_write(p, "bln_ssjh_getzh", items.bln_ssjh_getzh);
    // A gap cuts the list: with names at 0, 1 and 3 but none at 2, only items 0 and 1 are written.
    const int32_t count = zhgl_item_count(items);
    for (int32_t m = 0; m < count; ++m)
        write_item(p.append_child((item_stem + std::to_string(m)).c_str()), items.data[static_cast<std::size_t>(m)]);
    doc.save(file());
}

// Empty formulas still get their separator, which keeps each formula at its index. For a\b, c and
// eighteen empty ones the text is "a\b"\c followed by eighteen backslashes, nineteen separators in
// all.
std::string join_zhgl_formulas(const std::array<std::string, zhgl_formula_max>& formulas) {
    std::string text;
    for (std::size_t f = 0; f < formulas.size(); ++f) {
        if (f > 0) text += '\\';
        const std::string& formula = formulas[f];
        if (!needs_quotes(formula)) {
            text += formula;
            continue;
        }
        text += '"';
        for (const char c : formula) {
            // An inner quote is doubled so that it does not end the quoted text: the formula "x
            // becomes """x".
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

std::vector<std::string> split_zhgl_formulas(std::string_view text) { return delimited_split(text, '\\'); }

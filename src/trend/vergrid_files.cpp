/*
 * Moves the chart classes and charts of grid_admin to and from XML files. Loading goes through
 * staging structures: read_classes builds and checks the whole document first, and only then does
 * append_chart copy charts into the global slots. Saving walks the slots class by class through
 * write_class. A chart belongs to its class only by class_index, so merging a class file comes
 * down to mapping the file's classes to indexes of the system.
 */
#include "trend/vergrid_files.h"

#include <algorithm>
#include <vector>

#include "store/paint/grid_admin.h"
#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/xml_document.h"
#include "shell/num_param_text.h"
#include "trend/chart_column_check.h"

namespace {

// Staging copy of one chart, filled completely before a slot of grid_admin is touched.
struct chart_in_file {
    std::string name;
    bool tjq = true;
    std::vector<titem_data_info> columns;
};

struct class_in_file {
    std::string name;
    std::vector<chart_in_file> charts;
};

// Counterpart of write_column: the nine numbers are recognised by position alone, so both
// functions must keep the same order. A missing text attribute reads as empty.
void read_column(pugi::xml_node e, titem_data_info& column) {
    column.str_caption = xml_read_text(e, "str_caption", "");
    column.str_zb = xml_read_text(e, "str_zb", "");
    column.str_note = xml_read_text(e, "str_note", "");
    column.str_a = xml_read_text(e, "str_a", "");
    column.str_b = xml_read_text(e, "str_b", "");
    column.str_c = xml_read_text(e, "str_c", "");
    const tnum_param v = parse_num_param(xml_read_text(e, "str_num_param", ""));
    column.bln_drawlinkline = v[0] != 0;
    column.bln_showylz = v[1] != 0;
    // Only the low eight bits are kept, so 257 would become 1; check_chart_column below sees the
    // value after this cut.
    column.tzstyle = static_cast<uint8_t>(v[2] & 0xFF);
    column.gridtype = static_cast<uint8_t>(v[3] & 0xFF);
    column.i_qz_from = v[4];
    column.i_qz_to = v[5];
    column.b_szws = num_param_byte(v[6], "b_szws");
    column.bln_showcyli = v[7] != 0;
    column.bln_vari_bgcolor = v[8] != 0;
    check_chart_column(column);
}

void write_column(pugi::xml_node e, const titem_data_info& column) {
    xml_write(e, "str_caption", column.str_caption);
    xml_write(e, "str_zb", column.str_zb);
    xml_write(e, "str_note", column.str_note);
    xml_write(e, "str_a", column.str_a);
    xml_write(e, "str_b", column.str_b);
    xml_write(e, "str_c", column.str_c);
    // The position in this array is the file format: index 4 is i_qz_from, index 5 is i_qz_to, and
    // flags are stored as 0 or 1. Reordering it would make existing files read wrongly.
    const int32_t v[] = {column.bln_drawlinkline, column.bln_showylz,  column.tzstyle,
                         column.gridtype,         column.i_qz_from,    column.i_qz_to,
                         column.b_szws,           column.bln_showcyli, column.bln_vari_bgcolor};
    xml_write(e, "str_num_param", join_num_param(v));
}

// Every class of the document, checked against the limits of grid_admin on its own.
std::vector<class_in_file> read_classes(pugi::xml_node root) {
    std::vector<class_in_file> classes;
    int32_t charts = 0;
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        // Tested before adding, so a document with exactly the maximum number of classes passes
        // and the next element throws.
        if (classes.size() == static_cast<std::size_t>(grid_class_max)) throw range_error("图表分类超过51个");
        // The reference is no longer used when the next emplace_back may move the elements.
        class_in_file& cls = classes.emplace_back();
        cls.name = xml_read_text(c, "str_grid_class_mm", "");
        for (pugi::xml_node g = c.first_child(); g; g = g.next_sibling()) {
            // The counter is not reset per class: the limit applies to the charts of the whole
            // document, because they all share one slot array.
            if (++charts > grid_chart_max) throw range_error("图表超过501个");
            chart_in_file& chart = cls.charts.emplace_back();
            chart.name = xml_read_text(g, "str_grid_mm", "");
            // A chart without this attribute counts as true.
            chart.tjq = xml_read_bool(g, "bln_tjq", true);
            for (pugi::xml_node m = g.first_child(); m; m = m.next_sibling()) {
                if (chart.columns.size() == static_cast<std::size_t>(grid_column_max))
                    throw range_error("图表“" + chart.name + "”的列超过61个");
                read_column(m, chart.columns.emplace_back());
            }
        }
    }
    return classes;
}

// Errors from loading or checking pass through to the caller; grid_admin is not touched here.
std::vector<class_in_file> read_file(const std::string& file) {
    xml_document doc;
    doc.load(file);
    return read_classes(doc.root());
}

// Chart slot k of the system takes the chart; the column fields the files do not hold keep what the
// slot had.
void take_chart(tgrid_item& slot, const chart_in_file& chart, int32_t class_index) {
    slot.class_index = class_index;
    slot.str_grid_mm = chart.name;
    slot.bln_tjq = chart.tjq;
    // Columns of the slot past the new count keep their old contents; item_count alone decides
    // which ones are valid.
    slot.item_count = static_cast<int32_t>(chart.columns.size());
    for (std::size_t m = 0; m < chart.columns.size(); ++m) {
        titem_data_info& to = slot.items[m];
        const titem_data_info& from = chart.columns[m];
        to.str_caption = from.str_caption;
        to.str_zb = from.str_zb;
        to.str_note = from.str_note;
        to.bln_vari_bgcolor = from.bln_vari_bgcolor;
        to.bln_drawlinkline = from.bln_drawlinkline;
        to.bln_showylz = from.bln_showylz;
        to.bln_showcyli = from.bln_showcyli;
        to.tzstyle = from.tzstyle;
        to.gridtype = from.gridtype;
        to.b_szws = from.b_szws;
        to.i_qz_from = from.i_qz_from;
        to.i_qz_to = from.i_qz_to;
        to.str_a = from.str_a;
        to.str_b = from.str_b;
        to.str_c = from.str_c;
    }
}

// Fills the first unused slot and then raises the count. There is no bounds check, so callers must
// have made sure that the charts fit and that class_index has a name.
void append_chart(const chart_in_file& chart, int32_t class_index) {
    tgridsetting& charts = grid_admin.tgridsetting;
    take_chart(charts.items[static_cast<std::size_t>(charts.item_count)], chart, class_index);
    ++charts.item_count;
}

// The charts of class c under element e, numbered from 0 within the class.
void write_class(pugi::xml_node e, int32_t c) {
    const tgridsetting& charts = grid_admin.tgridsetting;
    int32_t g = 0;
    // Charts of one class may be scattered over the slots. They are written in slot order, so
    // slots 2 and 5 become grid0 and grid1, and loading keeps that order.
    for (int32_t k = 0; k < charts.item_count; ++k) {
        const tgrid_item& chart = charts.items[static_cast<std::size_t>(k)];
        if (chart.class_index != c) continue;
        pugi::xml_node ge = e.append_child(("grid" + std::to_string(g++)).c_str());
        xml_write(ge, "str_grid_mm", chart.str_grid_mm);
        xml_write(ge, "bln_tjq", chart.bln_tjq);
        for (int32_t m = 0; m < chart.item_count; ++m)
            write_column(ge.append_child(("grid_item" + std::to_string(m)).c_str()),
                         chart.items[static_cast<std::size_t>(m)]);
    }
}

// The index only forms the element's name. Its place in the document comes from the order of the
// calls, and that place is what the reader uses as class number.
pugi::xml_node class_element(xml_document& doc, int32_t index, const std::string& name) {
    pugi::xml_node e = doc.root().append_child(("grid_class" + std::to_string(index)).c_str());
    xml_write(e, "str_grid_class_mm", name);
    return e;
}

}  // namespace

std::string vergrid_default_file_name() {
    // The two counts are joined without a separator: 6 and 1 give "save/vergrid_p61.vg".
    return app_path("save/vergrid_p" + std::to_string(work_main_count) + std::to_string(work_extra_count) + ".vg");
}

void new_vergrid_xml(const std::string& file) {
    xml_document doc;
    doc.reset("ver_grid");
    doc.save(file);
}

void load_vergrid(const std::string& file) {
    if (!file_exists(file)) new_vergrid_xml(file);
    // Must come before the counts are changed, since it may throw.
    const std::vector<class_in_file> classes = read_file(file);
    // With the count at 0, append_chart overwrites the slots from the start. Names past the new
    // class count keep their old text, but no chart refers to them after this load.
    grid_admin.tgridsetting.item_count = 0;
    grid_admin.tgrid_class.count = static_cast<int32_t>(classes.size());
    for (std::size_t c = 0; c < classes.size(); ++c) {
        grid_admin.tgrid_class.names[c] = classes[c].name;
        for (const chart_in_file& chart : classes[c].charts) append_chart(chart, static_cast<int32_t>(c));
    }
}

void save_vergrid(const std::string& file) {
    xml_document doc;
    doc.reset("ver_grid");
    const tgrid_class& names = grid_admin.tgrid_class;
    // Numbers the elements independently of the class index, so that they have no gaps. With a
    // count of 2 and a chart left in class 4, that class is written as grid_class2 and has index 2
    // after the next load.
    int32_t written = 0;
    for (int32_t c = 0; c < names.count; ++c)
        write_class(class_element(doc, written++, names.names[static_cast<std::size_t>(c)]), c);
    // A class list cut short in the class editor hides the later classes from the tree; those that
    // hold charts are written after the others, under the names the table still holds, so that no
    // chart is lost.
    const tgridsetting& charts = grid_admin.tgridsetting;
    // Runs to the end of the name array, not just to the count; classes here without charts are
    // dropped.
    for (int32_t c = names.count; c < static_cast<int32_t>(names.names.size()); ++c) {
        bool holds_charts = false;
        for (int32_t k = 0; k < charts.item_count && !holds_charts; ++k)
            holds_charts = charts.items[static_cast<std::size_t>(k)].class_index == c;
        if (holds_charts) write_class(class_element(doc, written++, names.names[static_cast<std::size_t>(c)]), c);
    }
    doc.save(file);
}

// Works in two phases: first each class of the file gets a target index and the totals are
// checked, then names and charts are added. A failed check therefore leaves the system unchanged.
void load_vergrid_class(const std::string& file) {
    const std::vector<class_in_file> classes = read_file(file);
    tgrid_class& names = grid_admin.tgrid_class;
    // The class of each element of the file, by name; new names get the next free indexes.
    std::vector<int32_t> targets;
    std::vector<std::string> added;
    std::size_t new_charts = 0;
    for (const class_in_file& cls : classes) {
        int32_t found = -1;
        for (int32_t i = 0; i < names.count && found < 0; ++i)
            if (names.names[static_cast<std::size_t>(i)] == cls.name) found = i;
        // Names first met in this file are searched too, so two elements with the same new name
        // share one class. With 3 existing classes and added holding A and B, another B maps to 3
        // + 1 = 4.
        for (std::size_t i = 0; i < added.size() && found < 0; ++i)
            if (added[i] == cls.name) found = names.count + static_cast<int32_t>(i);
        if (found < 0) {
            found = names.count + static_cast<int32_t>(added.size());
            added.push_back(cls.name);
        }
        targets.push_back(found);
        new_charts += cls.charts.size();
    }
    // Both limits are tested before the first write, in 64 bits so that the sums cannot overflow.
    // Only new names count towards the class limit, but each chart of the file takes a slot.
    if (names.count + static_cast<int64_t>(added.size()) > grid_class_max) throw range_error("图表分类超过51个");
    if (grid_admin.tgridsetting.item_count + static_cast<int64_t>(new_charts) > grid_chart_max)
        throw range_error("图表超过501个");

    // Appends in the order in which the indexes were handed out, so each name lands on the index
    // already stored in targets. The count must not change before this point.
    for (const std::string& name : added) names.names[static_cast<std::size_t>(names.count++)] = name;
    for (std::size_t c = 0; c < classes.size(); ++c)
        for (const chart_in_file& chart : classes[c].charts) append_chart(chart, targets[c]);
    show_message("已加载《" + (classes.empty() ? std::string() : classes.back().name) + "》分类图表到图表系统");
}

void save_vergrid_class(const std::string& file, int32_t class_index) {
    // Classes past the count are refused even if their names are still in the array.
    if (class_index < 0 || class_index >= grid_admin.tgrid_class.count) throw range_error("图表分类不存在");
    xml_document doc;
    doc.reset("ver_grid");
    // The element number is 0 whatever class_index is; load_vergrid_class finds the class again by
    // its name.
    write_class(class_element(doc, 0, grid_admin.tgrid_class.names[static_cast<std::size_t>(class_index)]),
                class_index);
    doc.save(file);
}

// The path is built anew on each call, so after a change of the play-way counts loading and saving
// use another file.
void load_vergrid_default() { load_vergrid(vergrid_default_file_name()); }

void save_vergrid_default() { save_vergrid(vergrid_default_file_name()); }

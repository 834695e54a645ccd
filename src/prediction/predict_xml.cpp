/*
 * Keeps one in-memory list of schemes and moves it to and from an XML file. Loading, saving and
 * cloning go through open_predict_xml, which builds the skeleton when the file is absent; load and
 * save then work on the node of cur_lottery_type, clone on all type nodes. read_scheme and
 * write_schemes translate between nodes and structs, with a plan's numeric fields packed into one
 * text by format_num_param and unpacked by parse_num_param. Those two must keep the same field
 * order, or stored files change their meaning.
 */
#include "prediction/predict_xml.h"

#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/xml_document.h"
#include "shell/num_param_text.h"

// Built on the first call and handed out by reference, so whatever a caller changes here is what
// the next save writes.
std::vector<tmlszh_fa>& mlszh_schemes() {
    static std::vector<tmlszh_fa> value;
    return value;
}

namespace {

std::string cp_name(int n) { return "cp" + std::to_string(n); }

// Because the skeleton goes to disk before the load, even a mere load can leave a new file behind.
void open_predict_xml(const std::string& file_name, xml_document& doc) {
    if (!file_exists(file_name)) new_predict_xml(file_name);
    doc.load(file_name);
}

tmlszh_fa read_scheme(pugi::xml_node element) {
    tmlszh_fa scheme;
    scheme.str_fa_name = xml_read_text(element, "str_fa_name", "");
    const std::size_t plans = xml_child_count(element);
    // Checked before the loop because data has mlszh_max_plans slots: 100 children pass, 101 raise
    // the error before j can run past the array.
    if (plans > static_cast<std::size_t>(mlszh_max_plans))
        throw range_error("方案“" + scheme.str_fa_name + "”的计划多于" + std::to_string(mlszh_max_plans) + "个");
    scheme.i_count = static_cast<int32_t>(plans);
    std::size_t j = 0;
    // Plans are taken in document order, whatever their nodes are called.
    for (pugi::xml_node plan_element = element.first_child(); plan_element;
         plan_element = plan_element.next_sibling()) {
        tmlszh_fa_data& plan = scheme.data[j++];
        plan.str_zb = xml_read_text(plan_element, "str_zb", "");
        plan.str_caption = xml_read_text(plan_element, "str_caption", "");
        plan.str_gs = xml_read_text(plan_element, "str_gs", "");
        plan.str_gs_caption = xml_read_text(plan_element, "str_gs_caption", "");
        parse_num_param(xml_read_text(plan_element, "str_num_param", ""), plan);
    }
    return scheme;
}

// The schemes into one type's "mls", replacing what it held.
void write_schemes(pugi::xml_node cp) {
    pugi::xml_node mls = xml_child(cp, "mls");
    // Clearing first means that saving two schemes over five leaves no trace of the other three.
    xml_remove_children(mls);
    for (std::size_t i = 0; i < mlszh_schemes().size(); ++i) {
        const tmlszh_fa& scheme = mlszh_schemes()[i];
        pugi::xml_node element = mls.append_child(("mlszh_fa" + std::to_string(i)).c_str());
        xml_write(element, "str_fa_name", scheme.str_fa_name);
        // The second bound keeps an i_count above 100 from reading past the array.
        for (int32_t j = 0; j < scheme.i_count && j < mlszh_max_plans; ++j) {
            const tmlszh_fa_data& plan = scheme.data[static_cast<std::size_t>(j)];
            pugi::xml_node data = element.append_child(("data" + std::to_string(j)).c_str());
            xml_write(data, "str_caption", plan.str_caption);
            xml_write(data, "str_gs", plan.str_gs);
            xml_write(data, "str_gs_caption", plan.str_gs_caption);
            xml_write(data, "str_zb", plan.str_zb);
            xml_write(data, "str_num_param", format_num_param(plan));
        }
    }
}

}  // namespace

std::string default_predict_xml_file() {
    // The two counts are joined without a separator: 6 main and 1 extra number give
    // "save/predict_xml_file_61.xml".
    return app_path("save/predict_xml_file_" + std::to_string(work_main_count) + std::to_string(work_extra_count) +
                    ".xml");
}

std::string format_num_param(const tmlszh_fa_data& p) {
    // Kind 1, range 3 to 7, magic index 2, ticked, b_justify 1, b_show_ws 4 and the rest zero
    // become "1\0\3\7\2\1\0\1\4".
    const int32_t values[] = {
        p.b_kind,    p.b_method, p.i_zb_min, p.i_zb_max, p.i_mlszh_index, p.bln_check ? 1 : 0, p.bln_show_ws ? 1 : 0,
        p.b_justify, p.b_show_ws};
    return join_num_param(values);
}

void parse_num_param(const std::string& text, tmlszh_fa_data& plan) {
    // The whole text is parsed before the first assignment, but the byte checks run between
    // assignments, so a range_error at b_method leaves b_kind already replaced.
    const tnum_param v = parse_num_param(text);
    plan.b_kind = num_param_byte(v[0], "b_kind");
    plan.b_method = num_param_byte(v[1], "b_method");
    plan.i_zb_min = v[2];
    plan.i_zb_max = v[3];
    plan.i_mlszh_index = v[4];
    plan.bln_check = v[5] != 0;
    plan.bln_show_ws = v[6] != 0;
    plan.b_justify = num_param_byte(v[7], "b_justify");
    plan.b_show_ws = num_param_byte(v[8], "b_show_ws");
}

void new_predict_xml(const std::string& file_name) {
    xml_document doc;
    doc.reset("predict");
    xml_child(doc.root(), "regular_set");
    pugi::xml_node cpstyle = xml_child(doc.root(), "cpstyle");
    for (int n = 0; n < lottery_type_slots; ++n) xml_child(xml_child(cpstyle, cp_name(n)), "mls");
    doc.save(file_name);
}

void load_predict_xml(const std::string& file_name) {
    xml_document doc;
    open_predict_xml(file_name, doc);
    const pugi::xml_node cpstyle = xml_child(doc.root(), "cpstyle");
    // Returning here keeps the schemes already in memory.
    if (xml_child_count(cpstyle) == 0) return;
    const pugi::xml_node mls = xml_child(xml_child(cpstyle, cp_name(cur_lottery_type)), "mls");
    const std::size_t count = xml_child_count(mls);
    std::vector<tmlszh_fa> schemes;
    schemes.reserve(count);
    // The schemes gather in a local list, so a failure in the third still publishes the first two
    // before the error goes on to the caller.
    try {
        for (std::size_t i = 0; i < count; ++i)
            schemes.push_back(read_scheme(xml_child(mls, "mlszh_fa" + std::to_string(i))));
    } catch (...) {
        mlszh_schemes() = std::move(schemes);
        throw;
    }
    mlszh_schemes() = std::move(schemes);
}

void save_predict_xml(const std::string& file_name) {
    xml_document doc;
    open_predict_xml(file_name, doc);
    write_schemes(xml_child(xml_child(doc.root(), "cpstyle"), cp_name(cur_lottery_type)));
    doc.save(file_name);
}

void clone_predict_xml(const std::string& file_name) {
    xml_document doc;
    open_predict_xml(file_name, doc);
    const pugi::xml_node cpstyle = xml_child(doc.root(), "cpstyle");
    // Counted before the loop, then addressed by name, so 21 children mean "cp0" to "cp20".
    const std::size_t types = xml_child_count(cpstyle);
    for (std::size_t k = 0; k < types; ++k) write_schemes(xml_child(cpstyle, cp_name(static_cast<int>(k))));
    doc.save(file_name);
}

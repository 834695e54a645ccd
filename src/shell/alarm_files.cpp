/*
 * Keeps alarm_list() and the ring in alarm_history() on disk. The INI reader collects the whole
 * list before replacing the old one, while the XML reader replaces the ring slot by slot. At
 * start-up load_alarm_files_reporting() tries both files and notes the outcome in flags private to
 * this file; save_loaded_alarm_files() consults them later, so it writes nothing unless that load
 * came first. A direct load or save of a file with another name leaves the flags as they were.
 */
#include "shell/alarm_files.h"

#include <exception>
#include <functional>
#include <vector>

#include "store/lottery_types.h"
#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/messages.h"
#include "platform/xml_document.h"
#include "shell/alarm_data.h"

namespace {

std::string alarm_set_path(const std::string& file_name) {
    return file_name.empty() ? default_alarm_set_file() : file_name;
}

// Sections count from zero, so three alarms use data0 to data2. Reader and writer share this
// helper, which keeps their names in step.
std::string data_section(std::size_t i) { return "data" + std::to_string(i); }

// Which of the two files the start-up loaded.
bool alarm_set_loaded = false;
bool alarm_calc_loaded = false;
bool alarm_set_failed = false;  // tried and not read, unlike a file never tried

// Turns an exception from the load into a message and false; one not derived from std::exception
// still passes through.
bool load_reporting(const std::function<void()>& load, const std::string& what) {
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        show_message(what + "有误，本次运行不会改写它：" + e.what());
        return false;
    }
}

}  // namespace

std::string default_alarm_set_file() {
    // With six main numbers and one extra the name ends in alarm_set_p61.ini. The counts are read
    // at each call, so a list must be saved before they change to reach its own shape's file.
    return app_path("save/alarm_set_p" + std::to_string(work_main_count) + std::to_string(work_extra_count) + ".ini");
}

std::string alarm_calc_file() { return app_path("save/alarm_calc.xml"); }

void load_alarm_set(const std::string& file_name) {
    const ini_file ini(alarm_set_path(file_name));
    const int32_t n = ini.read_integer("basic", "i_count", 0);
    // 100000 still passes and 100001 is refused before any list is allocated. A negative count
    // passes too and becomes an empty list below.
    if (n > alarm_set_max_count)
        throw range_error("警报设置文件中的警报个数（" + std::to_string(n) + "）超出范围：" + ini.path());
    std::vector<talarminfodata> alarms(static_cast<std::size_t>(n > 0 ? n : 0));
    for (std::size_t i = 0; i < alarms.size(); ++i) {
        const std::string section = data_section(i);
        alarms[i].str_caption = ini.read_string(section, "str_caption", "");
        alarms[i].str_zb = ini.read_string(section, "str_zb", "");
        alarms[i].str_param = ini.read_string(section, "str_param", "");
        alarms[i].bln_addition = ini.read_integer(section, "bln_addition", 0) == 1;
    }
    alarm_list() = std::move(alarms);
}

void save_alarm_set(const std::string& file_name) {
    ini_file ini(alarm_set_path(file_name));
    // After three alarms are saved over five, data3 and data4 remain in the file, and this count
    // keeps the reader away from them.
    ini.write_integer("basic", "i_count", static_cast<int32_t>(alarm_list().size()));
    for (std::size_t i = 0; i < alarm_list().size(); ++i) {
        const std::string section = data_section(i);
        ini.write_string(section, "str_caption", alarm_list()[i].str_caption);
        ini.write_string(section, "str_zb", alarm_list()[i].str_zb);
        ini.write_string(section, "str_param", alarm_list()[i].str_param);
        ini.write_integer(section, "bln_addition", alarm_list()[i].bln_addition ? 1 : 0);
    }
    ini.save();
}

void new_alarm_calc_xml() {
    xml_document doc;
    doc.reset("alarm_calc");
    xml_write(doc.root(), "b_cur", 0);
    for (int s = 0; s < alarm_history_slots; ++s) xml_child(doc.root(), "history" + std::to_string(s));
    doc.save(alarm_calc_file());
}

namespace {

void open_alarm_calc(xml_document& doc) {
    if (!file_exists(alarm_calc_file())) new_alarm_calc_xml();
    doc.load(alarm_calc_file());
}

// The slot element at position s; a file with fewer slots is damaged.
pugi::xml_node slot_at(pugi::xml_node root, int s) {
    // The slot is found by position, so the order in the file decides and the element names play
    // no part.
    const pugi::xml_node slot = xml_child_at(root, static_cast<std::size_t>(s));
    if (!slot) throw range_error("警报历史文件缺少第 " + std::to_string(s) + " 个记录：" + alarm_calc_file());
    return slot;
}

// "bln_addition" must be there and be a Boolean text.
bool addition_flag(pugi::xml_node entry) {
    // Tested before the read, because the default passed there would turn a missing flag into a
    // plain false.
    if (!entry.attribute("bln_addition"))
        throw conversion_error("警报历史文件的记录缺少 bln_addition：" + alarm_calc_file());
    return xml_read_bool(entry, "bln_addition", false);
}

}  // namespace

void load_alarm_calc() {
    xml_document doc;
    open_alarm_calc(doc);
    const pugi::xml_node root = doc.root();
    if (xml_child_count(root) == 0) return;
    // Only the low byte is kept: -1 becomes 255 and is refused by the check below.
    const auto newest = static_cast<uint8_t>(xml_read_int(root, "b_cur", 0) & 0xFF);
    // The ring has ten slots; any other newest slot would point outside it.
    if (newest >= alarm_history_slots)
        throw range_error("警报历史文件中的最新记录位置（" + std::to_string(newest) + "）超出0..9：" +
                          alarm_calc_file());
    alarm_history().b_cur = newest;
    for (int s = 0; s < alarm_history_slots; ++s) {
        const pugi::xml_node slot = slot_at(root, s);
        alarm_history().str_qs[s] = xml_read_text(slot, "str_qs", "");
        // The alarms are collected here and moved in after the last entry, so a bad flag halfway
        // leaves the slot's former alarm list whole.
        std::vector<talarminfodata> fired;
        for (pugi::xml_node entry = slot.first_child(); entry; entry = entry.next_sibling()) {
            talarminfodata alarm;
            alarm.str_caption = xml_read_text(entry, "str_caption", "");
            alarm.str_zb = xml_read_text(entry, "str_zb", "");
            alarm.str_param = xml_read_text(entry, "str_param", "");
            alarm.bln_addition = addition_flag(entry);
            fired.push_back(std::move(alarm));
        }
        alarm_history().history[s] = std::move(fired);
    }
}

void save_alarm_calc() {
    xml_document doc;
    open_alarm_calc(doc);
    pugi::xml_node root = doc.root();
    xml_write(root, "b_cur", static_cast<int32_t>(alarm_history().b_cur));
    // Without this the new slots would be appended behind the old ones, and the loader, which goes
    // by position, would read the old data again.
    xml_remove_children(root);
    for (int s = 0; s < alarm_history_slots; ++s) {
        pugi::xml_node slot = root.append_child(("history" + std::to_string(s)).c_str());
        xml_write(slot, "str_qs", alarm_history().str_qs[s]);
        const auto& fired = alarm_history().history[s];
        for (std::size_t j = 0; j < fired.size(); ++j) {
            pugi::xml_node entry = slot.append_child(("data" + std::to_string(j)).c_str());
            xml_write(entry, "str_caption", fired[j].str_caption);
            xml_write(entry, "str_zb", fired[j].str_zb);
            xml_write(entry, "str_param", fired[j].str_param);
            xml_write(entry, "bln_addition", fired[j].bln_addition);
        }
    }
    doc.save(alarm_calc_file());
}

void load_alarm_files_reporting() {
    alarm_set_loaded = load_reporting([] { load_alarm_set(""); }, "警报设置文件“" + default_alarm_set_file() + "”");
    alarm_set_failed = !alarm_set_loaded;
    alarm_calc_loaded = load_reporting([] { load_alarm_calc(); }, "警报历史文件“" + alarm_calc_file() + "”");
}

void save_loaded_alarm_files() {
    // Errors while writing are not caught here and reach the caller.
    if (alarm_set_loaded) save_alarm_set("");
    if (alarm_calc_loaded) save_alarm_calc();
}

bool alarm_set_file_failed() { return alarm_set_failed; }

#pragma once
// The files of the vertical trend-chart system grid_admin: the default file of each play-way shape
// ("save/vergrid_p" + main count + extra count + ".vg"), the user's chart-system files (".tbx", all
// classes) and chart-class files (".ltb", one class, always written as "grid_class0").
//
// Document: root "ver_grid"; one "grid_class" + c per class (attribute "str_grid_class_mm"); in it
// one "grid" + g per chart of the class ("str_grid_mm", "bln_tjq"); in it one "grid_item" + m per
// column (six texts and "str_num_param", nine numbers). Readers take children by position.
//
// A file that cannot be read leaves grid_admin as it was: the whole file is read and checked
// against the limits (51 classes, 501 charts, 61 columns) before anything is taken over.
#include <cstdint>
#include <string>

// app_dir + "save/vergrid_p" + work_main_count + work_extra_count + ".vg"
std::string vergrid_default_file_name();

// Writes the skeleton (the root alone), replacing the file.
void new_vergrid_xml(const std::string& file);

// Replaces grid_admin with the file's classes and charts; a missing file is first written as the
// skeleton and reads as no classes. io_error for a file that is no XML, conversion_error for a
// number that is no integer, range_error beyond a limit or for a digit count above 255.
void load_vergrid(const std::string& file);

// Writes every class of grid_admin with its charts, and also the classes past the class count that
// still hold charts (a list cut short in the class editor), so that no chart is lost.
void save_vergrid(const std::string& file);

// Adds the file's classes and charts to grid_admin: charts of a class whose name the system has
// join that class, other names make new classes. The file must exist. Shows
// "已加载《" + the last class name read + "》分类图表到图表系统".
void load_vergrid_class(const std::string& file);

// Writes class class_index with its charts as the one class "grid_class0". range_error for an
// index outside the classes.
void save_vergrid_class(const std::string& file, int32_t class_index);

// The default file of the current play-way shape.
void load_vergrid_default();
void save_vergrid_default();

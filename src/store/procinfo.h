#pragma once
// The version file "database\procinfo.ini": the version number of the installed program data,
// which the self-update compares with the versions the server offers.

#include <string>

// [basic] f_proc_bbh; 1.0 until loaded or when the key is missing or not a number.
extern double data_version;

// app_dir + "database/procinfo.ini"
std::string procinfo_file_name();

// Creates the file with [basic] i_proc_bbh=1 when it is missing, then reads data_version.
// Raises io_error when the file cannot be created or read.
void load_procinfo();

// Writes data_version as [basic] f_proc_bbh, keeping the other keys. Raises io_error.
void save_procinfo_version();

// The decimal text the file holds for a version (shortest form with up to 15 significant
// digits, "." as decimal point: 1.05 -> "1.05", 2.0 -> "2").
std::string format_data_version(double version);
// A decimal number with "." as decimal point (an exponent allowed); false for anything else,
// also for inf and nan.
bool parse_data_version(const std::string& text, double& out);

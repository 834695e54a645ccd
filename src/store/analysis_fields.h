#pragma once
// Fields of the working draws that the analysis window's openers and its signal chart write, in
// memory only. A working row holds the issue in field 0 and at most nine drawn numbers after it
// (seven main and two extra numbers); the scratch fields lie after them, so a series never
// overwrites a drawn number. The trend window's vertical charts keep their column values apart from
// the draws and write no field.
constexpr int max_working_numbers = 9;

// The series of the analysis window shown as a dialog (f_zbpxz); the identifier "test" reads it.
constexpr int analysis_value_field = 10;
// The series after the signal chart's view (amplitude, omission, tail, remainder), both instances.
constexpr int analysis_view_field = 11;
// The series of the analysis window inside the trend window (f_zbpxz_embedded).
constexpr int embedded_analysis_value_field = 12;

static_assert(analysis_value_field > max_working_numbers && analysis_view_field > max_working_numbers &&
                  embedded_analysis_value_field > max_working_numbers,
              "a scratch field would overwrite a drawn number");
static_assert(analysis_value_field != analysis_view_field && analysis_value_field != embedded_analysis_value_field &&
                  analysis_view_field != embedded_analysis_value_field,
              "the scratch fields must differ");

// True while the working rows leave the scratch fields free (a play way may name more positions
// than a row normally holds).
constexpr bool analysis_fields_free(int main_count, int extra_count) {
    return main_count + extra_count <= max_working_numbers;
}

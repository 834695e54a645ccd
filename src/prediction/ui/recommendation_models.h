#pragma once
// The results of the recommendation window as models. The ticket list of 单注推荐 is a line per
// ticket (up to 1000). The grid of 复式推荐 is a line per issue from the start issue on (the issue,
// its draw, the hits and the plan's compound for it), a title line above and the not yet drawn
// issue last. The texts are made once per run, so a start issue far back (thousands of lines)
// costs the view nothing more than the lines it shows.
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/ui/value_table_model.h"
#include "prediction/recommendation_plans.h"
#include "prediction/recommendation_rules.h"

// The issue after the newest draw, in the issue selectors and the grid.
inline constexpr const char* not_drawn_issue_text = "未开奖期";

struct compound_history_row {
    enum class line { titles, drawn, forecast };
    line kind = line::drawn;
    QString issue;
    QString draw;
    QString hits;
    QString numbers;  // the compound; a zone's numbers after " ："
};

using compound_history_model = value_table_model<compound_history_row>;

// The ticket list: one column of the lines as given.
using ticket_list_model = value_table_model<QString>;
std::vector<table_column<QString>> ticket_list_columns();

// The four columns: 期号, 开奖号码, 中出, 推荐复式号码 (their titles are the first line).
std::vector<table_column<compound_history_row>> compound_history_columns();

// The lines of the plan's compounds for rows first..(newest + 1) of the context, the main zone of
// main_size numbers and the extra zone of extra_size; numbers shown with two digits when `two`.
std::vector<compound_history_row> compound_history_rows(const recommendation_context& ctx, const tzntj_plan& plan,
                                                        int32_t first, int main_size, int extra_size, bool two);

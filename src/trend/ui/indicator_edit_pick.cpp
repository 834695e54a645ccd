/*
 * Splits an edit's text into name and code, opens the indicator picker with them and writes the
 * choice back in the same form.
 */
#include "trend/ui/indicator_edit_pick.h"

#include <QLineEdit>

#include "shell/ui/tf_zbchoose.h"
#include "store/formula_text.h"
#include "trend/extension_series.h"
#include "trend/pattern_series.h"

void pick_indicator_into(QLineEdit* edit) {
    const std::string text = extend_trim(edit->text().toStdString());
    const std::size_t blank = text.find(' ');
    indicator_pick_request request;
    request.caption = "指标选择";
    request.choose_mode = 0;
    // The first blank ends the name: "AC x y" gives "AC", and text without a blank is taken whole.
    request.name = blank == std::string::npos ? text : text.substr(0, blank);
    request.code = indicator_edit_code(text);
    if (const auto picked = Tf_zbchoose::run(request))
        edit->setText(QString::fromStdString(picked->name + " " + strip_spaces(picked->code)));
}

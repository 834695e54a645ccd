#pragma once
// The indicator management page "指标管理" answering a window's "指标剖析" in a test, as the
// program's page does: the request fills the page's fields (e_yyzb, e_zbmm, the value range
// emptied, rb_yyzb chosen) and runs its "开始剖析". The analyses that "开始剖析" starts are recorded
// instead of opening the analysis window. The page starts with a typed formula chosen and a range
// filled, so a test sees what the request changed.
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <ostream>
#include <string>
#include <vector>

#include "indicators/indicator_page_request.h"
#include "indicators/ui/tf_zbpx.h"
#include "shell/dialog_requests.h"
#include "support/platform/provided_request.h"
#include "support/ui/find_child.h"

class management_page_probe {
public:
    // What the page's fields show.
    struct fields {
        std::string formula;  // e_yyzb
        std::string name;     // e_zbmm
        std::string range_from, range_to;
        bool existing_chosen = false;  // rb_yyzb
        bool operator==(const fields&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const fields& f) {
            return out << "{" << f.formula << " | " << f.name << " | " << f.range_from << ".." << f.range_to << " | "
                       << (f.existing_chosen ? "已有指标" : "自定义") << "}";
        }
    };
    // The fields an analysis handed over leaves: its formula and name, no range, "选择已有指标".
    static fields handed(const std::string& formula, const std::string& name) { return {formula, name, "", "", true}; }

    management_page_probe() {
        child<QRadioButton>(page_, "rb_selfzb")->click();
        child<QLineEdit>(page_, "me_zbqzfrom")->setText("3");
        child<QLineEdit>(page_, "me_zbqzto")->setText("9");
    }

    fields shown() const {
        const auto text = [this](const char* name) { return child<QLineEdit>(page_, name)->text().toStdString(); };
        return {text("e_yyzb"), text("e_zbmm"), text("me_zbqzfrom"), text("me_zbqzto"),
                child<QRadioButton>(page_, "rb_yyzb")->isChecked()};
    }

    int requests = 0;                               // "指标剖析" handed to the page
    std::vector<series_analysis_request> analysed;  // started by the page's "开始剖析"

private:
    QWidget owner_;
    Tf_zbpx* page_ = new Tf_zbpx(&owner_);
    provided_request<series_analysis_request> analysis_{
        [this](const series_analysis_request& r) { analysed.push_back(r); }};
    provided_request<indicator_page_analysis_request> page_request_{[this](const indicator_page_analysis_request& r) {
        ++requests;
        page_->analyse(r.formula, r.name);
    }};
};

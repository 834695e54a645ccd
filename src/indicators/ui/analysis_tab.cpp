/*
 * Keeps one tab factory per analysis page and builds tabs from them. A registered factory is asked
 * first; without one, or when it returns null, the page gets a plain summary of the window model,
 * refreshed on each series reset. Registration therefore has to happen before the page's tab is
 * made to have an effect on it.
 */
#include "indicators/ui/analysis_tab.h"

#include <QLabel>
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "indicators/ui/tf_zbpxz.h"
#include "platform/ui/qt_text.h"

namespace {

std::array<analysis_tab_factory, analysis_page_count>& factories() {
    // A function-local static is constructed on first use, so registering from another file's
    // static initialiser works in whatever order those run.
    static std::array<analysis_tab_factory, analysis_page_count> registered;
    return registered;
}

// What a page shows until its tab is written: the series, its range and the default issue range.
class series_summary_tab final : public analysis_tab {
public:
    series_summary_tab(Tf_zbpxz& window, analysis_page page) : analysis_tab(window), page_(page) {
        auto* layout = new QVBoxLayout(this);
        summary_ = new QLabel(this);
        summary_->setObjectName("l_summary");
        summary_->setTextFormat(Qt::PlainText);
        summary_->setAlignment(Qt::AlignCenter);
        summary_->setWordWrap(true);
        layout->addWidget(summary_);
        // Filled at once, so a tab made after the series was set needs no reset to show it.
        show_summary();
    }

    void series_reset(const analysis_window_model::reset_effects&) override { show_summary(); }

private:
    void show_summary() {
        const analysis_window_model& m = model();
        QStringList lines;
        lines << QString::fromUtf8(
            analysis_pages[static_cast<std::size_t>(page_)].caption.data(),
            static_cast<qsizetype>(analysis_pages[static_cast<std::size_t>(page_)].caption.size()));
        if (!m.series_code.empty()) lines << QStringLiteral("指标：") + q(m.series_code);
        if (m.value_min <= m.value_max) lines << QStringLiteral("取值范围：%1 至 %2").arg(m.value_min).arg(m.value_max);
        const issue_choices& c = m.issues;
        if (!c.issues.empty()) {
            lines << QStringLiteral("期号：%1 至 %2，共%3期")
                         .arg(q(c.issues.front()), q(c.issues.back()))
                         .arg(c.issues.size());
            // from and to are positions in the issue list, so they are read only once it is known
            // not to be empty.
            lines << QStringLiteral("默认统计区间：%1 至 %2")
                         .arg(q(c.issues[static_cast<std::size_t>(c.from)]),
                              q(c.issues[static_cast<std::size_t>(c.to)]));
        }
        summary_->setText(lines.join('\n'));
    }

    analysis_page page_;
    QLabel* summary_;
};

}  // namespace

analysis_tab::analysis_tab(Tf_zbpxz& window) : QWidget(nullptr), window_(window) {}

const analysis_window_model& analysis_tab::model() const { return window_.model(); }

analysis_tab_factory register_analysis_tab(analysis_page page, analysis_tab_factory factory) {
    // Hands back the factory that was replaced, empty if there was none, so a caller can put it
    // back later.
    return std::exchange(factories()[static_cast<std::size_t>(page)], std::move(factory));
}

analysis_tab* make_analysis_tab(analysis_page page, Tf_zbpxz& window) {
    const analysis_tab_factory& f = factories()[static_cast<std::size_t>(page)];
    analysis_tab* tab = f ? f(window) : nullptr;
    return tab ? tab : new series_summary_tab(window, page);
}

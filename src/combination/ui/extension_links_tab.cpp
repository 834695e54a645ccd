/*
 * Lists the extension links as clickable labels, each of which asks for its own chart tab through
 * trend_tab_request. Whether that request is provided is tested once, while the tab is built, so a
 * provider that appears later does not enable the labels.
 */
#include "combination/ui/extension_links_tab.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <string>

#include "combination/zh_extension_links.h"
#include "combination/trend_tab_request.h"

namespace {

class link_label final : public QLabel {
public:
    link_label(const zh_extension_link& link, QWidget* parent) : QLabel(parent), tab_(link.tab) {
        setObjectName(QString::fromLatin1(link.label.data(), static_cast<int>(link.label.size())));
        setText(QString::fromUtf8(link.caption.data(), static_cast<int>(link.caption.size())));
        paint(false);
    }

protected:
    void enterEvent(QEnterEvent*) override {
        // The hot style has no rule for the disabled state, so without this test a disabled link
        // would turn red under the mouse.
        if (!isEnabled()) return;
        paint(true);
        setCursor(Qt::PointingHandCursor);
    }
    void leaveEvent(QEvent*) override {
        paint(false);
        setCursor(Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the label that was pressed even when the pointer has left it, so
        // the rectangle test lets the user drop a click by dragging away.
        if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
            ask<trend_tab_request>({.tab = tab_});
    }

private:
    void paint(bool hot) {
        setStyleSheet(hot ? "QLabel { color: red; }" : "QLabel { color: blue; } QLabel:disabled { color: gray; }");
    }
    std::string tab_;
};

}  // namespace

extension_links_tab::extension_links_tab(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(18);
    const bool trend_window = is_provided<trend_tab_request>();
    for (const zh_extension_link& link : zh_extension_links) {
        auto* label = new link_label(link, this);
        label->setEnabled(trend_window);
        if (!trend_window) label->setToolTip(QString::fromUtf8(trend_window_missing));
        layout->addWidget(label);
    }
    layout->addStretch();
}

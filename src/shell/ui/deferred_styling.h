#pragma once
// Styling work that waits until a widget is seen. Under a style sheet every polished widget holds
// its own palette, font and rules, and a combo box told of a style change builds its whole
// drop-down list (nine widgets, about 100 KB); the pages made at start hold thousands of widgets and
// about a hundred combo boxes, most of them on pages a user may never open.
// - A page held here skips the polish Qt asks for after each widget is made; the page and all its
//   widgets are polished when it is first shown, with the style of that moment.
// - A hidden combo box hears of a style change when it is next shown.
// Installed on the application, the filter looks at each event's type before anything else.
#include <QObject>
#include <QSet>
#include <QWidget>

class deferred_styling final : public QObject {
public:
    explicit deferred_styling(QObject* parent = nullptr);
    ~deferred_styling() override;

    // The page and everything made on it wait for the page's first show.
    void hold(QWidget* page);
    bool holds(const QWidget* page) const { return held_.contains(page); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release(QWidget* page);
    bool on_held_page(const QObject* object) const;

    QSet<const QObject*> held_;
};

#pragma once
// A check-list box with columns over a check_items of a model: the items fill the rows from left to
// right, a tick by the user goes straight into the items, and redraw() shows them again.
#include <QListWidget>
#include <functional>

class check_items;

class check_list_box final : public QListWidget {
    Q_OBJECT
public:
    check_list_box(check_items& items, int columns, QWidget* parent = nullptr);

    // A fixed size of `width` and exactly `rows` rows: items beyond rows x columns scroll.
    void fit(int width, int rows);
    // Redraws the items and their ticks (rebuilding the list when the texts changed).
    void redraw();
    // Called after the user ticked or unticked an item.
    std::function<void()> ticked_by_user;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_columns();
    int row_height() const;

    check_items& items_;
    int columns_;
};

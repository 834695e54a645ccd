#pragma once
// The bet grid of the combination window: the page of combo_list that the window model shows, as a
// table model read on demand (never more than one page of 10,000 bets, whatever the list holds).
// Column 0 "第N条", then the numbers as two digits, then the hit count when that column is shown;
// the colours are the draw grid's.
#include "platform/ui/value_table_model.h"

class zh_model;

class bet_grid_model final : public value_table_model<row_index> {
    Q_OBJECT
public:
    bet_grid_model(const zh_model& window, QObject* parent = nullptr);

    // Takes the window model's page again.
    void refill();

private:
    QVariant cell(int row, int column, int role) const;

    const zh_model& window_;
};

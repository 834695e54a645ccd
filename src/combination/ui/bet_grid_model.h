#pragma once
// The bet grid of the combination window: the page of combo_list that the window model shows, as a
// table model read on demand (never more than one page of 10,000 bets, whatever the list holds).
// Column 0 "第N条", then the numbers as two digits, then the hit count when that column is shown;
// the colours are the draw grid's.
#include <QAbstractTableModel>

class zh_model;

class bet_grid_model final : public QAbstractTableModel {
    Q_OBJECT
public:
    bet_grid_model(const zh_model& window, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Takes the window model's page again.
    void refill();

private:
    const zh_model& window_;
    int rows_ = 0;
    int columns_ = 0;
};

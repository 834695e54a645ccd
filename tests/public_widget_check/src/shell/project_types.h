#pragma once
// The program's own classes (no widget header): the check learns from their bases which of them
// are QObjects, over any number of steps and over a head on two lines; plan_row is none.
#include <QDialog>
#include <QTableView>

class plan_view : public QWidget {};
template <class Row>
class value_table_model : public QAbstractTableModel {};
class series_model final : public value_table_model<series_row> {};
class summary_grid : public QTableView {};
class shared_dialog : public QDialog {};
class Tf_zh : public shared_dialog {};
// clang-format off
class Tf_zhgl final
    : public Tf_zh {};
// clang-format on
struct row_base {};
struct plan_row : public row_base {};

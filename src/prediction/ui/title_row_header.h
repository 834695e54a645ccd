#pragma once
// A grid whose first row holds its column titles keeps that row in view: the row moves into the
// view's column header, which stays above the rows however far the grid is scrolled (as a grid's
// fixed row does), and the row itself is hidden. The titles are painted by the view's own item
// delegate from the model's first row, so they keep the colours and alignment the model gives them.
// The model's rows keep their numbers: row 0 is still the title row for every caller.
class QTableView;

// Call after the view has its model; the view keeps its first row hidden through every reset.
void keep_title_row_in_view(QTableView* view);

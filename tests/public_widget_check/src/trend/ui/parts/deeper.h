#pragma once
// Bad, in a folder below ui/: public again after a private stretch.
class deeper {
    QMenu* pm_hidden;

protected:
    QAction* n_kept;

public:
    void show_menu();
    static constexpr int widths[2] = {1, 2};  // [1; 2]
    summary_grid* grid;
};

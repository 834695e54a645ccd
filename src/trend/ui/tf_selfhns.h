#pragma once
// "设计行列式": a cell order designed by clicking the numbers 1..40 in the order of the cells, written
// as a ".hls" design file. No window opens it yet; it behaves as designed when shown.
#include <array>

#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

class Tf_selfhns final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_selfhns(QWidget* owner = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void b_resetClick();
    void number_clicked(int index);
    void b_cancelClick();
    // Writes the design when it is complete, else tells the user with `unfinished`.
    void write_design(const std::string& path, const char* unfinished);
    bool complete() const { return next_ > columns_ * rows_; }

    QComboBox* ComboBox1;
    QWidget* Panel1;
    QWidget* Panel2;
    std::array<QPushButton*, 40> sources_{};
    std::array<QLabel*, 40> design_{};
    std::array<int, 40> placed_{};
    int next_ = 1;  // the next design position, 1-based
    int columns_ = 6;
    int rows_ = 6;
};

Tf_selfhns* f_selfhns();

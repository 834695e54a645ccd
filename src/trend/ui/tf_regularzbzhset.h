#pragma once
// The indicator combination dialogs: the common-combination list "常用指标组合设置"
// (f_regularzbzhset) with its entry dialog (f_regularzbzh), and "指标加工" (f_zbcook), which wraps
// an indicator formula.
//   if (auto lines = Tf_regularzbzhset::run(current)) save(*lines);
#include <optional>
#include <string>
#include <vector>

#include "shell/ui/shared_dialog.h"

class QComboBox;
class QLineEdit;
class QListWidget;

class Tf_regularzbzh final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_regularzbzh(QWidget* owner = nullptr);
    // Modal with the caption and the two edits; name and codes on OK.
    static std::optional<std::pair<std::string, std::string>> run(const std::string& caption, const std::string& name,
                                                                  const std::string& codes);

private:
    // What the controls do, connected to them when the window is built.
    void b_fzsrClick();

    QLineEdit* Edit1;
    QLineEdit* Edit2;
};

class Tf_regularzbzhset final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_regularzbzhset(QWidget* owner = nullptr);
    // Modal over the lines; the lines in order on OK.
    static std::optional<std::vector<std::string>> run(const std::vector<std::string>& lines);

private:
    // What the controls do, connected to them when the window is built.
    void b_zbzhfx_addClick();
    void b_zbzhfx_modifyClick();
    void b_zbzhfx_deleteClick();
    void move_click(bool up);

    friend struct modal_call;
    void start(const std::vector<std::string>& lines);
    std::vector<std::string> read() const;
    QListWidget* lb_zbzhfx_style;
};

class Tf_zbcook final : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_zbcook(QWidget* owner = nullptr);
    // Modal; the wrapped formula and the chosen item's text on OK.
    static std::optional<std::pair<std::string, std::string>> run(const std::string& formula);

private:
    friend struct modal_call;
    void start(const std::string& formula);
    std::pair<std::string, std::string> read() const;
    QComboBox* cb_style;
    std::string formula_;
};

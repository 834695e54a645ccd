#pragma once
// "替换文字编辑": a list of one item a line kept in a text file; the caller gets back one item.
#include <QDialog>
#include <string>

#include "shell/ui/shared_dialog.h"

class QLineEdit;
class QListWidget;

class Tf_wz_replace : public shared_dialog {
    Q_OBJECT
public:
    explicit Tf_wz_replace(QWidget* parent = nullptr);
    // FormShow: the file's lines replace the list when the file exists.
    void start(const std::string& caption, const std::string& file, const std::string& text);
    std::string chosen() const;

private:
    void confirm();
    std::string file_;
    QListWidget* list_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

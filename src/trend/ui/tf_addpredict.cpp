#include "trend/ui/tf_addpredict.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/ui/qt_text.h"
#include "trend/vertical_chart_forecast.h"

Tf_addpredict::Tf_addpredict(QWidget* owner) : shared_dialog(owner) {
    setObjectName("f_addpredict");
    setWindowTitle("添加预测区数据");
    auto* g = new QGridLayout(this);
    g->addWidget(named(new QLabel("预测号", this), "l_zh"), 0, 0);
    e_zh = named(new QLineEdit(this), "e_zh");
    e_zh->setInputMask("00-00-00-00-00-00;_");
    g->addWidget(e_zh, 0, 1, 1, 3);
    l_addpredict = named(new QListWidget(this), "l_addpredict");
    g->addWidget(l_addpredict, 1, 0, 1, 4);
    auto* b_ok = button("确定", "b_ok", this);
    auto* cancel = button("取消", "Button1", this);
    auto* stash = button("暂存", "Button2", this);
    auto* clear = button("清除", "Button3", this);
    b_ok->setDefault(true);
    g->addWidget(stash, 2, 0);
    g->addWidget(clear, 2, 1);
    g->addWidget(b_ok, 2, 2);
    g->addWidget(cancel, 2, 3);
    resize(366, 447);
    connect(b_ok, &QPushButton::clicked, this, &Tf_addpredict::b_okClick);
    connect(cancel, &QPushButton::clicked, this, &shared_dialog::reject);
    connect(stash, &QPushButton::clicked, this, [this] { l_addpredict->addItem(e_zh->text()); });
    connect(clear, &QPushButton::clicked, l_addpredict, &QListWidget::clear);
    connect(l_addpredict, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { e_zh->setText(item->text()); });
}

std::optional<std::vector<int32_t>> Tf_addpredict::run(const addpredict_request& request) {
    return modal_call::run<Tf_addpredict>(request);
}

void Tf_addpredict::start(const addpredict_request& request) {
    e_zh->clear();
    if (!request.mask.empty()) e_zh->setInputMask(QString::fromStdString(request.mask));
    e_zh->setFocus();
}

void Tf_addpredict::b_okClick() {
    try {
        numbers_ = parse_forecast_numbers(e_zh->text().toStdString());
    } catch (const orvanta_error& e) {
        show_message(e.what());
        return;
    }
    ok();
}

#pragma once
// The prediction and plan windows: "预测集锦" (f_predict), "追号攻略" (f_zhgl), "智能推荐" and "极限条件搜索".
// Registers its stores, the 追号攻略 page (f_zhgl) and the search plans' two dialogs.
void install_prediction();

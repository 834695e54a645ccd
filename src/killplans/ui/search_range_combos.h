#pragma once
// The search range of the plan dialogs: both combos list every issue of work_set, the first set 50
// draws before the newest (the first with fewer), the last on the newest.
class QComboBox;

void fill_search_range(QComboBox* from, QComboBox* to);

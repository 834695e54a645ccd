#pragma once
// Registers the bet-list transforms, the text-list buttons of the number-group and tail-group tabs
// with the notepad editor, and the "扩展条件" links (called from install_combination()).
void register_bet_transforms();

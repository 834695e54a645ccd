#pragma once
// A button that opens a pop-up menu, as the windows' "更多操作" and "高级" buttons do.
class QMenu;
class QPushButton;

// A press of any mouse button on the enabled button pops the menu up with its top-left corner at
// the button's lower-left corner, whatever point of the button was pressed; the press goes no
// further, so the button does not stay down and no click follows. A click from the keyboard opens
// the menu at the same place.
void pop_up_below(QPushButton* button, QMenu* menu);

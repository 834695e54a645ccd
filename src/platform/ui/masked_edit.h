#pragma once
// Masked edits that fill from the front: a click behind the typed characters puts the cursor on
// the first blank position, so typing fills the mask from there. Qt would leave the
// cursor where the click was, and what is typed behind the blanks gets lost.
class QLineEdit;

// Installs the behaviour on the edit (once; further calls do nothing). It applies whenever the edit
// has an input mask.
void type_from_first_blank_on_click(QLineEdit* edit);

// The position of the first blank of the edit's mask, -1 when every position is filled or the edit
// has no mask.
int first_blank_position(const QLineEdit* edit);

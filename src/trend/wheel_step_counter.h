#pragma once
// The trend analysis page and the extra-charts page scroll once for every fifth wheel event, on
// one counter that both pages share: turning the wheel over one page and then the other continues
// the same count.

// The counter itself, for tests and for a page that resets it.
int& wheel_step_counter();

// Counts one wheel event: a negative counter starts again from 0, then it goes up by one. True when
// it reaches 5, which resets it to 0 and lets the wheel act once.
bool count_wheel_event();

/*
 * Lets every fifth wheel event through, counting in a function-local static handed out by
 * reference.
 */
#include "trend/wheel_step_counter.h"

int& wheel_step_counter() {
    static int counter = 0;
    return counter;
}

bool count_wheel_event() {
    int& counter = wheel_step_counter();
    if (counter < 0) counter = 0;
    ++counter;
    if (counter <= 4) return false;
    counter = 0;
    return true;
}

/*
 * Fills both arrays, which have no initialisers in the class.
 */
#include "store/thash.h"

thash::thash() {
    slots.fill(-1);
    flags.fill(0);
}

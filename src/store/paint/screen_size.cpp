/*
 * Keeps two function-local statics, each 0 until a caller writes through its reference.
 */
#include "store/paint/screen_size.h"

int32_t& screen_width() {
    static int32_t value = 0;
    return value;
}
int32_t& screen_height() {
    static int32_t value = 0;
    return value;
}

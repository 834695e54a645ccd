#include "store/paint/screen_size.h"

int32_t screen_width = 0;
int32_t screen_height = 0;

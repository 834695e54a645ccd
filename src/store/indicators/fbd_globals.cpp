#include "store/indicators/fbd_globals.h"

int32_t fbd_cur_value = 0;
uint8_t fbd_sel_active = 0;
int32_t fbd_sel_from = 0;
int32_t fbd_sel_to = 0;
std::array<uint8_t, fbd_sel_max + 1> fbd_sel_flags{};

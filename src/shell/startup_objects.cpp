#include "shell/startup_objects.h"

#include "platform/app_dir.h"
#include "store/paint/t_s_grid_canvas.h"

const std::array<uint32_t, 5> cell_colors{rgb(251, 183, 166), rgb(197, 252, 241), rgb(157, 165, 255),
                                          rgb(254, 248, 126), rgb(254, 121, 255)};
namespace {
// The analysis window's components before the user chose any.
constexpr int32_t default_component_count = 8;
std::array<tzbpxz_zj1, zbpxz_zj1_capacity> default_components() {
    return {{{"尾号", 10, 1},
             {"奇偶", 2, 11},
             {"质合", 2, 13},
             {"小大", 2, 15},
             {"三区", 3, 17},
             {"四区", 4, 20},
             {"除三余数", 3, 24},
             {"除四余数", 4, 27}}};
}
}  // namespace

// The defaults from the start, so that the list is never empty before the main window is made.
std::array<tzbpxz_zj1, zbpxz_zj1_capacity> zbpxz_zj1_list = default_components();
int32_t zbpxz_zj1_count = default_component_count;
uint8_t data_transform_index = 0;
uint8_t& playway_changing() {
    static uint8_t value = 0;
    return value;
}

void init_startup_objects() {
    playway_changing() = 0;
    data_transform_index = 0;
    zbpxz_zj1_list = default_components();
    zbpxz_zj1_count = default_component_count;
}

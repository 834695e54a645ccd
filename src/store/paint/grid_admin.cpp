#include "store/paint/grid_admin.h"

tgrid_admin grid_admin;

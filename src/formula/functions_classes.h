#pragma once
// The class and shape functions of the condition-formula language:
//  - number classes of one value: dx, dzx, jo, zh, yy, sj, spj, lgc, fgz, lwr, wh, sx, and fw_ljfs;
//  - attribute shapes of several values (e_dx .. e_lwr) and the distribution-chart classes of the
//    value the trend window hands over (fbd_ ..);
//  - the two- and three-value shapes e_2zbxt, e_3zbxt, e_3zbtz.

void register_number_class_functions();
void register_attribute_class_functions();
void register_shape_functions();
// All three.
void register_class_functions();

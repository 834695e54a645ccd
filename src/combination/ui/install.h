#pragma once
// The combination and condition window: the "vava" page (f_zh) and its exit conditions. Registers
// nothing until its windows are written.
void install_combination();

#pragma once
// The kill-number plans window: the "定胆杀号" page (f_tdsh). Registers nothing until its windows are
// written.
void install_killplans();

#pragma once
// The kill-number plans window: the "定胆杀号" page (f_tdsh). Registers its store; its windows come
// later.
void install_killplans();

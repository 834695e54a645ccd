#pragma once
// The kill-number plans window: the "定胆杀号" page (f_tdsh) with its plan tables, and its store.
// Later pieces plug their evaluations and commands in through killplans/ui/tdsh_frame_registry.h.
void install_killplans();

#pragma once
// Connects the start-up and close steps to the core routines that load and save each store.
class startup_sequence;
class shutdown_sequence;

void wire_core_steps(startup_sequence& startup, shutdown_sequence& shutdown);

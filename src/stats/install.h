#pragma once
// The working-set statistics register nothing: they keep no store and run no start-up step.
void install_stats();

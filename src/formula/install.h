#pragma once
// The formula engines' share of the start-up: the function families of the condition-formula
// language, and the rebuild of the working set with the evaluation context readied for it.
void install_formula();

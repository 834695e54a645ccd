#pragma once
// The formula engines' share of the start-up: the step that fills the operator table and lets the
// formula-based indicator families evaluate through the interpreter, and the function families of
// the condition-formula language.
void install_formula();

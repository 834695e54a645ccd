#pragma once
// The operator table shared by the condition-formula compiler and the float formula engine: a
// character is an operator exactly when the table holds it. Lower priorities bind more loosely.
#include <cstdint>

#include "store/tdictionary.h"

tdictionary& operator_priorities();

// Fills the table with the twelve operators in their fixed order (called once at start-up). Safe to
// call again: the table is emptied first.
void fill_operator_priorities();

// True when c is an operator of the table; its priority goes to priority.
bool operator_priority(char c, int32_t& priority);

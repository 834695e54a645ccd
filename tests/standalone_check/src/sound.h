/*
 * Declares a function returning std::string and includes <string> itself, so it can be included
 * first.
 */
#pragma once
#include <string>

std::string sound_name();

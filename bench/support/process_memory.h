#pragma once
// What the benchmark's own process holds, read from /proc and getrusage, and the machine's load
// beside a figure: the program's own helpers.
#include "platform/process_figures.h"

#pragma once
// What the combination window asks of the desktop beyond the shared services
// (combination/zh_desktop.h): the message to the chart pages.

// Fills the slots of zh_desktop(); install_combination() calls it.
void provide_zh_desktop();

#pragma once
// The seven pictures the main window loads at start-up: the ball sprites "pic/pic1.bmp" ..
// "pic/pic5.bmp" and the two backgrounds. A missing picture stays a null image (the painters
// then draw without it) rather than stopping the start.
#include <QImage>

// bmp_ball1 .. bmp_ball5 belong to the ball painter.
#include "store/ui/ball_pictures.h"

extern QImage bmp_zbzs_bg;
extern QImage bmp_hns_bg;

void load_program_pictures();
void free_program_pictures();

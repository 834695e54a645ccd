#pragma once
// The seven pictures the main window loads at start-up: the ball sprites "pic/pic1.bmp" ..
// "pic/pic5.bmp" and the two backgrounds. A missing picture stays a null image (the painters
// then draw without it) rather than stopping the start.
#include <QImage>

extern QImage bmp_ball1;
extern QImage bmp_ball2;
extern QImage bmp_ball3;
extern QImage bmp_ball4;
extern QImage bmp_ball5;
extern QImage bmp_zbzs_bg;
extern QImage bmp_hns_bg;

void load_program_pictures();
void free_program_pictures();

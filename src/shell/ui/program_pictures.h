#pragma once
// The seven pictures the main window loads at start-up: the ball sprites "pic/pic1.bmp" ..
// "pic/pic5.bmp" and the two backgrounds. A missing picture stays a null image (the painters
// then draw without it) rather than stopping the start.
#include <QImage>

// The ball pictures belong to the ball painter (store/ui/ball_pictures.h).
#include "store/ui/ball_pictures.h"

// The background of the trend window's indicator chart; a null image when it was not loaded.
const QImage& zbzs_background();

void load_program_pictures();
void free_program_pictures();

#pragma once
// The five ball pictures: strips of square sprites (see store/paint/ball_painter.h). The main window loads
// them at start-up from "pic/pic1.bmp" .. "pic/pic5.bmp" below the program folder
// (shell/ui/program_pictures.h hands them to set_ball_picture); a picture that is missing there is
// drawn here on first use, so the program never depends on shipped files.
#include <QImage>

// Sprites in a drawn strip: pictures 2 and 4 hold balls 0..8 and the mask at 9.
constexpr int drawn_ball_sprites = 16;
constexpr int drawn_masked_ball_sprites = 10;

// Picture n (1..5) as RGB32, the drawn strip in place of a picture that was not loaded. A null
// image for any other n.
const QImage& ball_picture(int n);
// Replaces picture n (1..5), converted to RGB32; a null image brings back the drawn strip.
void set_ball_picture(int n, const QImage& image);

// The strip drawn when the file is missing: coloured balls on white, for pictures 2 and 4 with a
// mask sprite (white disc on black) at 9.
QImage make_ball_strip(int n);

// Base colour of drawn ball k.
QRgb drawn_ball_color(int k);

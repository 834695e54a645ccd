/*
 * Loads the start-up pictures from the program's folder, handing the ball sprites to the ball
 * painter and keeping the backgrounds here.
 */
#include "shell/ui/program_pictures.h"

#include <QString>

#include <string>

#include "platform/app_dir.h"
#include "store/paint/ball_painter.h"

namespace {
QImage bmp_zbzs_bg;
QImage bmp_hns_bg;

QImage load(const char* relative) { return QImage(QString::fromStdString(app_path(relative))); }
}  // namespace

// The reference stays valid, but loading or freeing changes the image behind it.
const QImage& zbzs_background() { return bmp_zbzs_bg; }

void load_program_pictures() {
    for (int n = 1; n <= ball_picture_count; ++n)
        set_ball_picture(n, load(("pic/pic" + std::to_string(n) + ".bmp").c_str()));
    bmp_zbzs_bg = load("pic/zbzs_bg.bmp");
    bmp_hns_bg = load("pic/hns_bg.bmp");
}

void free_program_pictures() {
    // Null images replace the sprites, releasing the painter's copies.
    for (int n = 1; n <= ball_picture_count; ++n) set_ball_picture(n, QImage());
    for (QImage* image : {&bmp_zbzs_bg, &bmp_hns_bg}) *image = QImage();
}

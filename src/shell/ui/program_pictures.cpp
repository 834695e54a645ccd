#include "shell/ui/program_pictures.h"

#include <QString>

#include "platform/app_dir.h"

QImage bmp_zbzs_bg;
QImage bmp_hns_bg;

namespace {
QImage load(const char* relative) { return QImage(QString::fromStdString(app_path(relative))); }
}  // namespace

void load_program_pictures() {
    bmp_ball1 = load("pic/pic1.bmp");
    bmp_ball2 = load("pic/pic2.bmp");
    bmp_ball3 = load("pic/pic3.bmp");
    bmp_ball4 = load("pic/pic4.bmp");
    bmp_ball5 = load("pic/pic5.bmp");
    bmp_zbzs_bg = load("pic/zbzs_bg.bmp");
    bmp_hns_bg = load("pic/hns_bg.bmp");
}

void free_program_pictures() {
    for (QImage* image : {&bmp_ball1, &bmp_ball2, &bmp_ball3, &bmp_ball4, &bmp_ball5, &bmp_zbzs_bg, &bmp_hns_bg})
        *image = QImage();
}

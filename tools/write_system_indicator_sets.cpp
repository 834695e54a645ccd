// Writes the system indicator sets of every play-way shape into a folder, as the program folder
// ships them (program/database in the source tree): GBK text with CR LF.
//
//   orvanta_write_system_indicator_sets <folder>
#include <cstdio>
#include <exception>
#include <string>

#include "formula/codes/system_indicator_sets.h"
#include "store/indicator_sets.h"
#include "platform/files.h"
#include "platform/text_codec.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    try {
        const std::string folder = argv[1];
        make_folders(folder);
        int written = 0;
        for (int k = 1; k <= shape_max_main; ++k) {
            for (int m = 0; m <= shape_max_extra; ++m) {
                write_file_atomic(folder + "/" + sys_indicator_sets_name(k, m),
                                  utf8_to_gbk(indicator_sets_text(system_indicator_sets(k, m))));
                ++written;
            }
        }
        std::printf("%d files written into %s\n", written, folder.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

#include "combination/zh_desktop.h"

zh_desktop_slots& zh_desktop() {
    static zh_desktop_slots slots;
    return slots;
}

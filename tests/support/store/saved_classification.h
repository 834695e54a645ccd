#pragma once
// Keeps what the draws are classified into while a test runs, and puts it back when it goes: the six
// cold/warm/hot lists of the newest draw and the number classes with the grid that filled them.
// The working-set fixture and saved_store_state hold one.
#include <array>
#include <cstdint>
#include <memory>

#include "store/indicators/cold_hot.h"
#include "store/indicators/number_classes.h"

class saved_classification {
public:
    saved_classification();
    ~saved_classification();
    saved_classification(const saved_classification&) = delete;
    saved_classification& operator=(const saved_classification&) = delete;

private:
    std::array<tseqlist, 6> lists_;
    std::unique_ptr<tnumber_classes> classes_;  // large: on the heap
    uint8_t owner_ = 0;
};

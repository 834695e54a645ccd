/*
 * Copies the six lists and the number classes with their owner on construction and writes them
 * back on destruction. Both directions index classified_lists, so its order decides which global
 * each copy returns to.
 */
#include "support/store/saved_classification.h"

namespace {
std::array<tseqlist*, 6> classified_lists() {
    return {&lwr_main_cold, &lwr_main_warm, &lwr_main_hot, &lwr_extra_cold, &lwr_extra_warm, &lwr_extra_hot};
}
}  // namespace

saved_classification::saved_classification()
    : classes_(std::make_unique<tnumber_classes>(number_classes())), owner_(number_classes_owner()) {
    for (std::size_t i = 0; i < lists_.size(); ++i) lists_[i] = *classified_lists()[i];
}

saved_classification::~saved_classification() {
    for (std::size_t i = 0; i < lists_.size(); ++i) *classified_lists()[i] = lists_[i];
    number_classes() = *classes_;
    number_classes_owner() = owner_;
}

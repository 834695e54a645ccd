#include "combination/candidate_context.h"

#include "core/store/draw_tables.h"
#include "formula/tbtreenode.h"
#include "platform/errors.h"

candidate_context::candidate_context(const t_s_dm& working, int k) : draws_(working), k_(k) {
    if (k < 0 || k > 7) throw range_error("组合的号码个数超出范围");
    draws_.set_file_name("");  // the copy is never written anywhere
    draws_.append();           // a clean row after the last, also after a forecast row
    placeholder_ = draws_.rec_no();
    draws_.row(placeholder_).fields[0] = candidate_issue;
}

void candidate_context::put(const std::array<uint8_t, 8>& candidate) {
    candidate_.set(candidate, k_, draws_.row(placeholder_).fields.data());
}

void candidate_context::put_newest_draw() {
    std::array<uint8_t, 8> c{};
    for (int p = 1; p <= k_; ++p) {
        const int32_t v = placeholder_ > 1 ? draws_.row(placeholder_ - 1).fields[static_cast<std::size_t>(p)] : p;
        c[static_cast<std::size_t>(p)] = static_cast<uint8_t>(v >= 0 && v <= 255 ? v : p);
    }
    put(c);
}

int32_t candidate_context::value_of(const tnode_cell& tree) {
    const scoped_work_set use(draws_);
    // A walk stopped by an error may have left the cursor elsewhere; every test starts on the candidate.
    draws_.set_rec_no(placeholder_);
    return evaluate_cell(tree);
}

/*
 * Moves the recommendation plans between memory and small fixed-size binary files. Encode and
 * decode define the byte layout, load_plan_copy and save_plan_copy wrap them with file access, and
 * the per-type functions apply these to the two files of cur_lottery_type. Loading creates an
 * absent file from random defaults and then reads it back, so new and old files take the same
 * path.
 */
#include "prediction/recommendation_plans.h"

#include <algorithm>

#include "platform/app_dir.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/le_bytes.h"
#include "platform/messages.h"
#include "store/lottery_types.h"

namespace {

// Type 3 with the stem "dztj" and ".dz" gives "save/dztj3.dz".
std::string plan_file(const char* stem, const char* extension) {
    return app_path(std::string("save/") + stem + std::to_string(cur_lottery_type) + extension);
}

// Creates the file with defaults when it is missing, then reads it into plans.
void load_one_plan_file(const std::string& file, recommendation_plans& plans, int32_t combinations,
                        std::mt19937_64& random) {
    // Only an absent file gets defaults; a damaged one is reported by load_plan_copy and stays on
    // disk untouched. The folder must exist before the write.
    if (!file_exists(file)) {
        make_folders(app_path("save"));
        write_file_atomic(file, encode_recommendation_plans(default_recommendation_plans(combinations, random)));
    }
    load_plan_copy(file, plans);
}

}  // namespace

std::string encode_recommendation_plans(const recommendation_plans& plans) {
    std::string out;
    out.reserve(recommendation_plan_file_bytes);
    for (const tzntj_plan& p : plans) {
        // Plan i takes bytes 8*i to 8*i+7, lucky number first: the third plan has its lucky number
        // at 16 and its parameter at 20. The decoder relies on these offsets.
        append_le_i32(out, p.lucky_number);
        append_le_i32(out, p.plan_param);
    }
    return out;
}

std::optional<recommendation_plans> decode_recommendation_plans(std::string_view bytes) {
    if (bytes.size() < recommendation_plan_file_bytes) return std::nullopt;
    recommendation_plans plans{};
    for (std::size_t i = 0; i < plans.size(); ++i) {
        // A stored 250 becomes 100 and -5 becomes 0; the parameter below is taken as stored.
        plans[i].lucky_number = std::clamp(get_le_i32(bytes, 8 * i), lucky_number_min, lucky_number_max);
        plans[i].plan_param = get_le_i32(bytes, 8 * i + 4);
    }
    return plans;
}

recommendation_plans default_recommendation_plans(int32_t combinations, std::mt19937_64& random) {
    recommendation_plans plans{};
    // The distribution needs an upper bound no lower than 1, so a count of 0 combinations yields
    // parameter 1 for each plan.
    std::uniform_int_distribution<int32_t> row(1, std::max<int32_t>(1, combinations));
    for (tzntj_plan& p : plans) {
        p.lucky_number = 8;
        p.plan_param = row(random);
    }
    return plans;
}

std::string single_plan_file() { return plan_file("dztj", ".dz"); }
std::string compound_plan_file() { return plan_file("fstj", ".fs"); }

void load_recommendation_plans(recommendation_plan_set& set, int32_t combinations, std::mt19937_64& random) {
    // A failure reported for the single plans doesn't keep the compound plans from loading, as the
    // result is not passed back.
    load_one_plan_file(single_plan_file(), set.single, combinations, random);
    load_one_plan_file(compound_plan_file(), set.compound, combinations, random);
}

void save_recommendation_plans(const recommendation_plan_set& set) {
    make_folders(app_path("save"));
    save_plan_copy(single_plan_file(), set.single);
    save_plan_copy(compound_plan_file(), set.compound);
}

bool load_plan_copy(const std::string& file, recommendation_plans& plans) {
    // Decoding into a separate optional lets an io_error and a short file share one message, and
    // plans is assigned only once all 20 records are there.
    std::optional<recommendation_plans> read;
    try {
        read = decode_recommendation_plans(read_file_bytes(file));
    } catch (const io_error&) {
        read.reset();
    }
    if (!read) {
        show_message(damaged_plan_file_text(file));
        return false;
    }
    plans = *read;
    return true;
}

void save_plan_copy(const std::string& file, const recommendation_plans& plans) {
    write_file_atomic(file, encode_recommendation_plans(plans));
}

std::string damaged_plan_file_text(const std::string& file) { return "文件读取错误，内容不完整：" + file; }

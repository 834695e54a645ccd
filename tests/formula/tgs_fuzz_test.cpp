// Random texts over the formula alphabet: the interpreter must neither crash nor hang, must answer
// the same way every time (a fresh interpreter, and one that calculates the same text again), and
// after every answer the cursor stands where it was. Raised errors are
// allowed only as the engine's own error kinds.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "store/draw_tables.h"
#include "store/indicators/formula_value_hook.h"
#include "store/lottery_types.h"
#include "formula/evaluation_context.h"
#include "formula/tgs.h"
#include "platform/errors.h"

namespace {

// Fragments that make formulas likely to get past the first characters, plus stray characters.
const std::vector<std::string> tokens = {
    // clang-format off
    "0", "1", "2", "7", "10", "33", "2147483647", "99999999999", "z_hz", "test", "z_num1", "f_num1", "zz",
    "A", "_", " ", "+", "-", "*", "/", "%", "!", "&", "#", ">", "<", "=", "^", "(", "(", ")", ")", "[", "]",
    "[-1]", "[-2]", "[+1]", "[0]", "[]", ",", ",", "max(", "min(", "mid(", "abs(", "getylz(", "getzf(",
    "getylzzf(", "getzb(", "getzfylz(", "if(", "ref(", "foo(", "中", ".", "\t", "\"",
    // clang-format on
};
const std::string characters = "0123456789azAZ_+-*/%!&#><=^()[],. \t";

// Aborts with the formula that is running when no formula finishes for a long time.
class hang_watch {
public:
    hang_watch()
        : thread_([this] {
              std::size_t seen = 0;
              std::unique_lock lock(stop_mutex_);
              while (!stopping_.wait_for(lock, std::chrono::seconds(30), [this] { return stop_; })) {
                  if (finished_ != seen) {
                      seen = finished_;
                      continue;
                  }
                  std::lock_guard<std::mutex> current(mutex_);
                  std::fprintf(stderr, "formula does not finish: \"%s\"\n", current_.c_str());
                  std::abort();
              }
          }) {}
    ~hang_watch() {
        {
            std::lock_guard lock(stop_mutex_);
            stop_ = true;
        }
        stopping_.notify_all();
        thread_.join();
    }
    void start(const std::string& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = text;
    }
    void done() { ++finished_; }

private:
    std::mutex stop_mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::atomic<std::size_t> finished_{0};
    std::mutex mutex_;
    std::string current_;
    std::thread thread_;
};

struct answer {
    bool ok = false;
    int32_t value = 0;
    std::string errmsg;
    bool raised = false;

    bool operator==(const answer&) const = default;
};

class tgs_fuzz_test : public ::testing::Test {
protected:
    static constexpr int32_t rows = 12;

    void SetUp() override {
        saved_main_ = work_main_count;
        saved_extra_ = work_extra_count;
        saved_hook_ = formula_value_hook;
        work_main_count = 6;
        work_extra_count = 1;
        prepare_evaluation_context();
        std::mt19937 numbers(7);
        work_set.clear(false);
        for (int32_t r = 1; r <= rows; ++r) {
            work_set.append();
            work_set.set_field(0, 2021000 + r);
            for (int f = 1; f <= 7; ++f) work_set.set_field(f, static_cast<int32_t>(numbers() % 33) + 1);
            work_set.set_field(10, static_cast<int32_t>(numbers() % 4));
        }
        work_set.post();
    }
    void TearDown() override {
        work_set.clear(false);
        work_main_count = saved_main_;
        work_extra_count = saved_extra_;
        formula_value_hook = saved_hook_;
    }

    // One calculation from row; checks the cursor after an answer and the kind of a raised error.
    static answer calculate(tgs& interpreter, const std::string& text, int32_t row) {
        work_set.set_rec_no(row);
        answer a;
        try {
            a.ok = interpreter.calc(text, a.value);
            a.errmsg = interpreter.errmsg;
            EXPECT_EQ(work_set.rec_no(), row) << '"' << text << '"';
            EXPECT_EQ(work_set.state(), t_s_dm::state_browse) << '"' << text << '"';
            if (!a.ok) {
                EXPECT_FALSE(a.errmsg.empty()) << '"' << text << '"';
            }
        } catch (const orvanta_error&) {
            // The engine's own kinds travel to the caller, who puts the cursor back.
            work_set.set_rec_no(row);
            a.raised = true;
        }
        return a;
    }

    // A fresh interpreter, then one interpreter calculating the text again and again (the repeat
    // takes its names from a cache by position): every answer is the first one.
    void check(const std::string& text, int32_t row) {
        watch_.start(text);
        tgs fresh;
        const answer first = calculate(fresh, text, row);
        tgs repeated;
        for (int round = 0; round < 3; ++round) {
            repeated.errmsg.clear();
            EXPECT_EQ(calculate(repeated, text, row), first) << '"' << text << "\" round " << round;
        }
        watch_.done();
    }

    hang_watch watch_;
    int saved_main_ = 0, saved_extra_ = 0;
    formula_value_fn saved_hook_ = nullptr;
};

}  // namespace

TEST_F(tgs_fuzz_test, random_token_texts) {
    std::mt19937 random(20261217);
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        const auto length = random() % 13;
        for (unsigned k = 0; k < length; ++k) text += tokens[random() % tokens.size()];
        check(text, static_cast<int32_t>(random() % rows) + 1);
        if (HasFailure()) return;
    }
}

TEST_F(tgs_fuzz_test, random_character_texts) {
    std::mt19937 random(4242);
    for (int i = 0; i < 10000; ++i) {
        std::string text;
        const auto length = random() % 25;
        for (unsigned k = 0; k < length; ++k) text += characters[random() % characters.size()];
        check(text, static_cast<int32_t>(random() % rows) + 1);
        if (HasFailure()) return;
    }
}

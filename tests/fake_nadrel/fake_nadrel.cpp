// A stand-in for libnadrel.so in the draw-poll tests: the same export, with an answer the test sets
// through fake_nadrel_answer, counters of the calls it got, and a hold that keeps a call waiting
// inside the library until the test releases it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

#include "fetcher/nadrel_api.h"

namespace {
std::mutex answer_mutex;
bool answer_newer = false;
std::string answer_text;
bool held = false;
std::condition_variable released;
// A call held longer than this goes on by itself: a test that forgets the release fails, not hangs.
constexpr auto longest_hold = std::chrono::seconds(60);
std::atomic<int> calls{0};
std::atomic<int> running{0};
std::atomic<int> most_running{0};
std::string last_name;
int32_t last_issue = 0;
}  // namespace

extern "C" __attribute__((visibility("default"))) void fake_nadrel_answer(bool newer, const char* text) {
    std::lock_guard lock(answer_mutex);
    answer_newer = newer;
    answer_text = text;
    calls = 0;
    most_running = 0;
}

// From now on a call waits inside the library until fake_nadrel_release.
extern "C" __attribute__((visibility("default"))) void fake_nadrel_hold() {
    std::lock_guard lock(answer_mutex);
    held = true;
}

extern "C" __attribute__((visibility("default"))) void fake_nadrel_release() {
    {
        std::lock_guard lock(answer_mutex);
        held = false;
    }
    released.notify_all();
}

extern "C" __attribute__((visibility("default"))) int fake_nadrel_calls() { return calls; }
extern "C" __attribute__((visibility("default"))) int fake_nadrel_most_running() { return most_running; }
extern "C" __attribute__((visibility("default"))) int32_t fake_nadrel_last_issue() {
    std::lock_guard lock(answer_mutex);
    return last_issue;
}
extern "C" __attribute__((visibility("default"))) void fake_nadrel_last_name(char* out, int size) {
    std::lock_guard lock(answer_mutex);
    std::strncpy(out, last_name.c_str(), static_cast<std::size_t>(size) - 1);
    out[size - 1] = '\0';
}

extern "C" __attribute__((visibility("default"))) bool CreateDLLForm(void*, void*, char* result_buffer,
                                                                     const char* lottery_name, int32_t newest_issue) {
    const int now = ++running;
    int seen = most_running;
    while (now > seen && !most_running.compare_exchange_weak(seen, now)) {
    }
    ++calls;
    bool newer = false;
    std::string text;
    {
        std::unique_lock lock(answer_mutex);
        newer = answer_newer;
        text = answer_text;
        last_name = lottery_name;
        last_issue = newest_issue;
        released.wait_for(lock, longest_hold, [] { return !held; });
    }
    const std::size_t n = std::min<std::size_t>(text.size(), NADREL_RESULT_BUFFER_SIZE - 1);
    std::memcpy(result_buffer, text.data(), n);
    result_buffer[n] = '\0';
    --running;
    return newer;
}

#pragma once
// A tiny HTTP server on 127.0.0.1 that plays a web server for the tests (the results feed, the
// maker's server). It answers a request with the canned reply of its path, or the current default
// reply, one connection at a time, and records the request targets. It stops when destroyed, and by
// itself after a minute in any case.
#include <atomic>
#include <condition_variable>
#include <map>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct feed_reply {
    int status = 200;
    std::string body;
    bool hang = false;  // accept and read the request, then never answer
};

class feed_server {
public:
    feed_server();
    ~feed_server();
    feed_server(const feed_server&) = delete;
    feed_server& operator=(const feed_server&) = delete;

    void set_reply(feed_reply reply);
    // The reply for one request target (path and query) in place of the default reply.
    void set_reply_for(const std::string& path, feed_reply reply);
    // "http://127.0.0.1:<port>"
    std::string base_address() const;
    // Request targets (paths) in the order they arrived.
    std::vector<std::string> paths() const;
    void clear_paths();

private:
    void run();
    void serve(int client);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopping_;  // wakes a hanging reply when the server stops
    feed_reply reply_;
    std::map<std::string, feed_reply> replies_by_path_;
    std::vector<std::string> paths_;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens (bound once and released), for refused connections.
std::uint16_t unused_local_port();

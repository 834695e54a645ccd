/*
 * Serves canned HTTP replies on the loopback address from one background thread. The constructor
 * opens the listening socket before it starts the thread; the thread then accepts a connection,
 * reads the request, picks the reply and closes the connection before it takes the next. The
 * test's calls and the thread share the replies and the recorded targets under one mutex. The
 * destructor stops and joins the thread before it closes the listening socket.
 */
#include "support/platform/feed_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

using clock_type = std::chrono::steady_clock;

// Checked between connections, so a reply under way is finished first.
constexpr auto server_lifetime = std::chrono::seconds(60);
constexpr auto longest_hang = std::chrono::seconds(10);
constexpr auto request_read_limit = std::chrono::seconds(2);

// Port 0 lets the system choose a free port, and getsockname reads back which one it was. The
// caller owns the returned descriptor.
int bound_socket(std::uint16_t* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    *port = ntohs(address.sin_port);
    return fd;
}

// A closed or failed connection also makes poll return above 0; the accept or recv that follows
// then reports it.
bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0;
}

const char* reason(int status) {
    switch (status) {
    case 200: return "OK";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

}  // namespace

feed_server::feed_server() {
    listener_ = bound_socket(&port_);
    if (::listen(listener_, 8) != 0) {
        ::close(listener_);
        throw std::runtime_error("listen failed");
    }
    // The socket is listening by now, so a client that connects before the thread runs waits in
    // the queue.
    thread_ = std::thread([this] { run(); });
}

feed_server::~feed_server() {
    {
        std::lock_guard lock(mutex_);  // a hanging reply waits on it
        // Set under the mutex, so the change cannot fall between a hanging reply's check and its
        // sleep, where the wake-up would be lost and the join would take up to 10 seconds.
        stop_ = true;
    }
    stopping_.notify_all();
    thread_.join();
    ::close(listener_);
}

void feed_server::set_reply(feed_reply reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
}

void feed_server::set_reply_for(const std::string& path, feed_reply reply) {
    std::lock_guard lock(mutex_);
    replies_by_path_[path] = std::move(reply);
}

std::string feed_server::base_address() const { return "http://127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> feed_server::paths() const {
    std::lock_guard lock(mutex_);
    return paths_;
}

void feed_server::clear_paths() {
    std::lock_guard lock(mutex_);
    paths_.clear();
}

void feed_server::run() {
    const auto end = clock_type::now() + server_lifetime;
    while (!stop_ && clock_type::now() < end) {
        // Waiting in slices of 20 ms lets an idle server notice stop_ soon.
        if (!readable(listener_, 20)) continue;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        serve(client);
        ::close(client);
    }
}

void feed_server::serve(int client) {
    std::string request;
    const auto read_end = clock_type::now() + request_read_limit;
    // Ends at the blank line after the headers, at the size limit or after 2 seconds; in the last
    // two cases the text read so far is still answered.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && clock_type::now() < read_end) {
        if (!readable(client, 20)) continue;
        char chunk[1024];
        const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
        // A client that closes before its headers end gets no reply, and its target is not
        // recorded.
        if (n <= 0) return;
        request.append(chunk, static_cast<std::size_t>(n));
    }
    // "GET <target> HTTP/1.1"
    const std::size_t first = request.find(' ');
    const std::size_t second = first == std::string::npos ? first : request.find(' ', first + 1);
    feed_reply reply;
    {
        std::lock_guard lock(mutex_);
        reply = reply_;
        if (second != std::string::npos) {
            // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, so 6 characters from position
            // 4 are taken: "/a?b=1".
            paths_.push_back(request.substr(first + 1, second - first - 1));
            const auto own = replies_by_path_.find(paths_.back());
            if (own != replies_by_path_.end()) reply = own->second;
        }
    }
    if (reply.hang) {
        std::unique_lock lock(mutex_);
        // The wait releases the mutex, so the test can still change replies or read the paths
        // meanwhile.
        stopping_.wait_for(lock, longest_hang, [this] { return stop_.load(); });
        return;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                         "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(reply.body.size()) +
                         "\r\nConnection: close\r\n\r\n" + reply.body;
    std::size_t sent = 0;
    while (sent < answer.size()) {
        // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return instead of a signal that would end the test
        // program.
        const ssize_t n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up (size cap, time-out)
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(client, SHUT_WR);
}

std::uint16_t unused_local_port() {
    std::uint16_t port = 0;
    ::close(bound_socket(&port));
    return port;
}

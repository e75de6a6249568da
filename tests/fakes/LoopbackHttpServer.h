/*
 * The constructor opens a listening socket and starts one thread, which accepts a connection,
 * reads its request, notes it and answers it before accepting the next. Tests share two tables
 * with that thread, the replies they set and the requests it has noted, both behind one mutex. A
 * reply must be set before the client asks for its path, since the lookup happens when the request
 * has been read. The destructor ends the thread and then closes the sockets still open.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the HTTP client: one connection at a time,
// one request per connection, answered from a table by path (or held open without an answer).
// Bounded in every way: requests up to 4 MB, at most 256 connections, and it stops by itself
// after its lifetime even if the test forgets it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fakes {

class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // false: read the request, then keep the connection open and never answer.
        bool answers = true;
    };
    struct Received {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        // The body read as a form, fields in order, percent-decoding undone.
        std::vector<std::pair<std::string, std::string>> form;
    };

    explicit LoopbackHttpServer(std::chrono::seconds lifetime = std::chrono::seconds(60))
        : deadline_(std::chrono::steady_clock::now() + lifetime) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listen_ < 0) throw std::runtime_error("no socket for the loopback server");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so servers in parallel tests do not collide;
        // getsockname below reads the chosen one back into addr.
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listen_, 16) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(listen_);
            throw std::runtime_error("the loopback server cannot listen");
        }
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket, the port and all members are ready, because serve() uses
        // them at once. The thread holds a plain this, which is why copying is deleted.
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters: the thread must have ended before the sockets it polls are closed and
    // before held_ is read, which has no lock of its own.
    ~LoopbackHttpServer() {
        stop_ = true;
        thread_.join();
        for (int fd : held_) ::close(fd);
        ::close(listen_);
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

    // The reply for one path; paths without one get 404.
    void reply(const std::string& path, Reply r) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(r);
    }
    std::vector<Received> received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

    // Decodes form text: "a%20b+c" gives "a b c". A '%' without two hex digits after it is kept as
    // it stands, so "100%" comes back unchanged.
    static std::string percentDecode(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+') {
                out += ' ';
            } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
                out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    }

private:
    static constexpr size_t kMaxRequest = 4u << 20;
    static constexpr int kMaxConnections = 256;

    bool over() const { return stop_ || std::chrono::steady_clock::now() > deadline_; }

    void serve() {
        int served = 0;
        while (!over() && served < kMaxConnections) {
            pollfd p{listen_, POLLIN, 0};
            // Waits at most 20 ms, so that an idle server soon sees stop_ or the deadline instead
            // of blocking in accept.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            ++served;
            handle(fd);
        }
    }

    // Reads until the head and the body of Content-Length are in; false on a broken request.
    bool readRequest(int fd, std::string& head, std::string& body) {
        std::string data;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        size_t headEnd = std::string::npos, length = 0;
        while (!over() && std::chrono::steady_clock::now() < giveUp && data.size() < kMaxRequest) {
            // The head is parsed once, when its blank line first shows up; after that headEnd
            // stays set. Without a Content-Length, length stays 0 and the body is empty.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                head = data.substr(0, headEnd);
                std::string lower;
                for (char c : head) lower += char(std::tolower(static_cast<unsigned char>(c)));
                auto at = lower.find("\r\ncontent-length:");
                // 17 is the length of the searched text with its leading line break, so the number
                // is read from just after the colon.
                if (at != std::string::npos) length = std::stoul(head.substr(at + 17));
            }
            // The 4 is the blank line's "\r\n\r\n". With headEnd 100 and length 20 the request is
            // complete at 124 bytes; bytes beyond that are ignored.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + length) {
                body = data.substr(headEnd + 4, length);
                return true;
            }
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buffer[65536];
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            data.append(buffer, size_t(n));
        }
        return false;
    }

    void handle(int fd) {
        std::string head, body;
        // A broken or timed-out request is closed without an answer and never reaches received(),
        // though it counts towards kMaxConnections.
        if (!readRequest(fd, head, body)) {
            ::close(fd);
            return;
        }
        Received r;
        const auto firstSpace = head.find(' ');
        const auto secondSpace = head.find(' ', firstSpace + 1);
        r.method = head.substr(0, firstSpace);
        // The path keeps its query: "GET /a?x=1 HTTP/1.1" gives "/a?x=1", and a reply must be set
        // under exactly that text.
        r.path = head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        r.body = body;
        {
            std::string lower;
            for (char c : head) lower += char(std::tolower(static_cast<unsigned char>(c)));
            auto at = lower.find("\r\ncontent-type:");
            if (at != std::string::npos) {
                auto end = head.find("\r\n", at + 2);
                r.contentType = head.substr(at + 15, end == std::string::npos ? std::string::npos : end - at - 15);
                while (!r.contentType.empty() && r.contentType.front() == ' ') r.contentType.erase(0, 1);
            }
        }
        // Splits whatever the content type says: "a=1&b" gives (a, 1) and (b, empty). Splitting
        // comes before decoding, so an encoded '&' or '=' stays inside its field.
        size_t start = 0;
        while (start < body.size()) {
            size_t amp = body.find('&', start);
            std::string pair = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
            size_t eq = pair.find('=');
            r.form.emplace_back(percentDecode(pair.substr(0, eq)),
                                eq == std::string::npos ? std::string() : percentDecode(pair.substr(eq + 1)));
            if (amp == std::string::npos) break;
            start = amp + 1;
        }
        Reply reply{404, "not found"};
        {
            // Noted before the answer is sent, so a client that has its answer will find the
            // request in received(). The reply is copied out, and the lock is not held while
            // sending.
            std::lock_guard lock(mutex_);
            received_.push_back(r);
            if (auto it = replies_.find(r.path); it != replies_.end()) reply = it->second;
        }
        if (!reply.answers) {
            // The descriptor stays open for the destructor to close, while the thread goes on to
            // the next connection.
            held_.push_back(fd);
            return;
        }
        std::string answer =
            "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nContent-Type: application/json\r\n" +
            "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        size_t sent = 0;
        while (sent < answer.size()) {
            // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error here instead of a SIGPIPE that would end the test
            // process.
            ssize_t n = ::send(fd, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += size_t(n);
        }
        ::close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
    std::vector<int> held_;  // connections left without an answer, closed when the server ends
};

}  // namespace fakes

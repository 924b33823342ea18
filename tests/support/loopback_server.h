// An HTTP (or HTTPS) server on 127.0.0.1 for tests of the online clients, on a port of its own,
// serving from a thread of its own until it is destroyed.
#pragma once

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace marrow::testing {

class LoopbackServer {
public:
    // Plain HTTP.
    LoopbackServer() : server_(std::make_unique<httplib::Server>()) {}
    // HTTPS with this certificate and key (PEM files).
    LoopbackServer(const std::string& certFile, const std::string& keyFile)
        : server_(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str())) {}
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes are added before Start().
    httplib::Server& routes() { return *server_; }

    // Starts serving; returns the base address, such as "http://127.0.0.1:41234".
    std::string Start(const std::string& scheme = "http") {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("no loopback port");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() only reaches a server that is already running.
        while (!server_->is_running()) std::this_thread::yield();
        return scheme + "://127.0.0.1:" + std::to_string(port_);
    }
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace marrow::testing

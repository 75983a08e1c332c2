#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <cups/cups.h>

namespace selvane::printing {

// How long a connection may take to be made.
inline constexpr std::chrono::seconds kConnectWait{3};

// A connection of our own to the server the CUPS library is set to, whose every wait is bounded: connecting
// and each answer. Through the library's default connection a server that takes the connection and says
// nothing holds each request for a minute.
class CupsConnection {
public:
    using Clock = std::chrono::steady_clock;

    // Connects within kConnectWait; every wait after that (a request's sending and its answer) ends within
    // `wait` of the connection, or by `deadline`. Empty when the server cannot be reached.
    explicit CupsConnection(Clock::duration wait);
    explicit CupsConnection(Clock::time_point deadline);
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    explicit operator bool() const { return http_ != nullptr; }
    http_t* get() const { return http_.get(); }
    // Every wait from now on ends within `wait`.
    void WaitAtMost(Clock::duration wait) { *deadline_ = Clock::now() + wait; }

private:
    // The timeout callback's data: it must stay where it is while the connection lives.
    std::unique_ptr<Clock::time_point> deadline_;
    std::unique_ptr<http_t, decltype(&httpClose)> http_;
};

// True when the server answers a question within the bound.
bool CupsAnswers();

// "The printing system at "/run/cups/cups.sock" does not answer.": what the engineer is told when a
// question or a job got no answer. A server set with its port is named with it ("127.0.0.1:6734").
std::string CupsNoAnswer();

// "The printing system at "/run/cups/cups.sock" did not confirm the job: it may still print.": what the
// engineer is told of a job sent whole that got no answer.
std::string CupsUnconfirmed();

// For its lifetime, the CUPS library of this thread (and Qt's printers, which ask it) reaches no server: a
// question through the library's default connection fails at once. The server this thread was set to comes
// back at the end.
class CupsOffline {
public:
    CupsOffline();
    ~CupsOffline();
    CupsOffline(const CupsOffline&) = delete;
    CupsOffline& operator=(const CupsOffline&) = delete;

private:
    std::string server_;
    int port_;
};

} // namespace selvane::printing

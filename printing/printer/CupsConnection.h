#pragma once

#include <chrono>
#include <cstddef>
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
    // `wait` of the connection, or by `deadline`, until told otherwise. Empty when the server cannot be
    // reached.
    explicit CupsConnection(Clock::duration wait);
    explicit CupsConnection(Clock::time_point deadline);
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    explicit operator bool() const { return http_ != nullptr; }
    http_t* get() const { return http_.get(); }
    // Every wait from now on ends within `wait`.
    void WaitAtMost(Clock::duration wait);
    // Every wait from now on ends once the server has taken nothing of what was sent on this connection for
    // `wait`: a request the server reads slowly is sent as long as it reads, and its answer is waited for
    // `wait` after the server took its last byte. Only the server's taking counts, never the system's taking
    // our bytes into its buffers: a server that reads nothing is given up `wait` after the wait began.
    void WaitWhileTaken(Clock::duration wait);
    // Writes `length` bytes of the request's body (cupsWriteRequestData), as sent for WaitWhileTaken.
    http_status_t WriteRequestData(const char* data, std::size_t length);
    // True when the server has taken every byte sent on this connection (also when the system does not
    // say): what the system took from us but still holds unsent did not reach the server.
    bool AllTaken() const;

private:
    // When the waiting ends: the timeout callback's data, which stays where it is while the connection lives.
    struct Patience;
    static int WaitsOn(http_t* http, void* patience);

    std::unique_ptr<Patience> patience_;
    std::unique_ptr<http_t, decltype(&httpClose)> http_;
};

// True when the server answers a question within the bound.
bool CupsAnswers();

// "The printing system at "/run/cups/cups.sock" does not answer.": what the engineer is told when a
// question or a job got no answer. A server set with its port is named with it ("127.0.0.1:6734").
std::string CupsNoAnswer();

// "The printing system at "/run/cups/cups.sock" did not confirm the job: it may still print.": what the
// engineer is told of a job the server took whole that got no answer.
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

#pragma once

#include <memory>
#include <string>

#include <cups/cups.h>

namespace selvane::printing {

// A connection of our own to the server the CUPS library is set to, whose every wait is bounded: connecting
// and each answer. Through the library's default connection a server that takes the connection and says
// nothing holds each request for a minute.
using CupsConnection = std::unique_ptr<http_t, decltype(&httpClose)>;

// Connects within a few seconds; empty when the server cannot be reached.
CupsConnection ConnectToCups();

// True when the server answers a question within the bound.
bool CupsAnswers();

// "The printing system at "/run/cups/cups.sock" does not answer.": what the engineer is told when a
// question or a job got no answer.
std::string CupsNoAnswer();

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

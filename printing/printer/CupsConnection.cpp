#include "printing/printer/CupsConnection.h"

#include "printing/printer/PrintingSystem.h"
#include "printing/printer/TakenCount.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace selvane::printing {

namespace {

// How often a wait looks at its deadline.
constexpr double kWaitStepSeconds = 0.25;

// A socket that cannot exist (its folder is a file): connecting fails at once.
constexpr const char* kNoServer = "/dev/null/no-print-server";

// The server the CUPS library is set to, as it was set: its socket, or its host with the port.
std::string ServerName() {
    const std::string server = cupsServer();
    if (server.empty() || server.front() == '/') {
        return server;
    }
    const std::string host = server.find(':') != std::string::npos ? "[" + server + "]" : server;
    return host + ":" + std::to_string(ippPort());
}

// Of what was sent on `http`, what the server has not taken yet (SIOCOUTQ): over TCP the bytes the server's
// side has not acknowledged, on a local socket the memory of those the server has not read; -1 when the
// system does not say.
int Unread(http_t* http) {
    int unread = 0;
    return ::ioctl(httpGetFd(http), SIOCOUTQ, &unread) == 0 ? unread : -1;
}

} // namespace

struct CupsConnection::Patience {
    Clock::time_point deadline;
    // When not zero, the deadline moves on to this after each look that finds the server took more of what
    // was sent.
    Clock::duration whileTaken{};
    TakenCount taken{-1};
};

// The library calls this each time a wait of kWaitStepSeconds ends with nothing sent and no answer: waiting
// goes on until the deadline, then the request fails.
int CupsConnection::WaitsOn(http_t* http, void* data) {
    Patience& patience = *static_cast<Patience*>(data);
    const Clock::time_point now = Clock::now();
    if (patience.whileTaken != Clock::duration::zero() && patience.taken.TookMore(Unread(http))) {
        patience.deadline = now + patience.whileTaken;
    }
    return now < patience.deadline ? 1 : 0;
}

CupsConnection::CupsConnection(Clock::time_point deadline)
    : patience_(std::make_unique<Patience>(Patience{.deadline = deadline})),
      http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(std::chrono::milliseconds(kConnectWait).count()), nullptr),
            &httpClose) {
    if (http_) {
        httpSetTimeout(http_.get(), kWaitStepSeconds, &WaitsOn, patience_.get());
    }
}

CupsConnection::CupsConnection(Clock::duration wait) : CupsConnection(Clock::time_point::max()) {
    WaitAtMost(wait);
}

CupsConnection::~CupsConnection() = default;

void CupsConnection::WaitAtMost(Clock::duration wait) {
    *patience_ = {.deadline = Clock::now() + wait};
}

void CupsConnection::WaitWhileTaken(Clock::duration wait) {
    *patience_ = {.deadline = Clock::now() + wait,
                  .whileTaken = wait,
                  .taken = TakenCount(http_ ? Unread(http_.get()) : -1)};
}

http_status_t CupsConnection::WriteRequestData(const char* data, std::size_t length) {
    const http_status_t status = cupsWriteRequestData(http_.get(), data, length);
    if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK) {
        patience_->taken.Wrote(static_cast<long long>(length));
    }
    return status;
}

bool CupsConnection::AllTaken() const {
    return !http_ || Unread(http_.get()) <= 0;
}

bool CupsAnswers() {
    const CupsConnection http(kAnswerWait);
    if (!http) {
        return false;
    }
    ipp_t* const response = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(response);
    return response != nullptr;
}

std::string CupsNoAnswer() {
    return "The printing system at \"" + ServerName() + "\" does not answer.";
}

std::string CupsUnconfirmed() {
    return "The printing system at \"" + ServerName() + "\" did not confirm the job: it may still print.";
}

CupsOffline::CupsOffline() : server_(cupsServer()), port_(ippPort()) {
    cupsSetServer(kNoServer);
}

CupsOffline::~CupsOffline() {
    cupsSetServer(server_.c_str());
    ippSetPort(port_);
}

} // namespace selvane::printing

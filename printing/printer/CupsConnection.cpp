#include "printing/printer/CupsConnection.h"

#include "printing/printer/PrintingSystem.h"

namespace selvane::printing {

namespace {

// How often a wait looks at its deadline.
constexpr double kWaitStepSeconds = 0.25;

// A socket that cannot exist (its folder is a file): connecting fails at once.
constexpr const char* kNoServer = "/dev/null/no-print-server";

// The library calls this each time a wait of kWaitStepSeconds ends without an answer: waiting goes on
// until the deadline, then the request fails.
int WaitsOn(http_t* /*http*/, void* deadline) {
    using Clock = CupsConnection::Clock;
    return Clock::now() < *static_cast<const Clock::time_point*>(deadline) ? 1 : 0;
}

// The server the CUPS library is set to, as it was set: its socket, or its host with the port.
std::string ServerName() {
    const std::string server = cupsServer();
    if (server.empty() || server.front() == '/') {
        return server;
    }
    const std::string host = server.find(':') != std::string::npos ? "[" + server + "]" : server;
    return host + ":" + std::to_string(ippPort());
}

} // namespace

CupsConnection::CupsConnection(Clock::time_point deadline)
    : deadline_(std::make_unique<Clock::time_point>(deadline)),
      http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(std::chrono::milliseconds(kConnectWait).count()), nullptr),
            &httpClose) {
    if (http_) {
        httpSetTimeout(http_.get(), kWaitStepSeconds, &WaitsOn, deadline_.get());
    }
}

CupsConnection::CupsConnection(Clock::duration wait) : CupsConnection(Clock::time_point::max()) {
    WaitAtMost(wait);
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

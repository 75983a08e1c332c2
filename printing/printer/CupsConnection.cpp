#include "printing/printer/CupsConnection.h"

#include "printing/printer/PrintingSystem.h"

#include <chrono>

namespace selvane::printing {

namespace {

constexpr int kConnectTimeoutMs = 3000;

// A socket that cannot exist (its folder is a file): connecting fails at once.
constexpr const char* kNoServer = "/dev/null/no-print-server";

} // namespace

CupsConnection ConnectToCups() {
    CupsConnection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                     kConnectTimeoutMs, nullptr),
                        &httpClose);
    if (http) {
        // Without a timeout callback a wait that ends without an answer fails the request.
        httpSetTimeout(http.get(), std::chrono::duration<double>(kAnswerWait).count(), nullptr, nullptr);
    }
    return http;
}

bool CupsAnswers() {
    const CupsConnection http = ConnectToCups();
    if (!http) {
        return false;
    }
    ipp_t* const response = cupsDoRequest(http.get(), ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(response);
    return response != nullptr;
}

std::string CupsNoAnswer() {
    return "The printing system at \"" + std::string(cupsServer()) + "\" does not answer.";
}

CupsOffline::CupsOffline() : server_(cupsServer()), port_(ippPort()) {
    cupsSetServer(kNoServer);
}

CupsOffline::~CupsOffline() {
    cupsSetServer(server_.c_str());
    ippSetPort(port_);
}

} // namespace selvane::printing

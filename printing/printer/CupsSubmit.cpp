#include "printing/printer/CupsSubmit.h"

#include "printing/printer/CupsConnection.h"

#include <cups/cups.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

namespace selvane::printing {

namespace {

using Clock = CupsConnection::Clock;

// IPP's orientation-requested "portrait": the pages as painted. Qt paints a landscape layout on landscape
// pages, so no job asks for them turned.
constexpr const char* kPagesAsPainted = "3";

JobAnswer Refused(std::string reason) {
    return {.taken = false, .unconfirmed = false, .jobId = 0, .reason = std::move(reason)};
}

// The reason the CUPS library gives for the last request of this thread that failed.
std::string LastReason() {
    const char* reason = cupsLastErrorString();
    return reason != nullptr && *reason != '\0' ? reason : ippErrorString(cupsLastError());
}

const char* SidesKeyword(Sides sides) {
    switch (sides) {
    case Sides::TwoSidedLongEdge:
        return "two-sided-long-edge";
    case Sides::TwoSidedShortEdge:
        return "two-sided-short-edge";
    case Sides::OneSided:
        break;
    }
    return "one-sided";
}

// The job's options as CUPS takes them: those Qt's own CUPS print engine gives a job, and always the
// orientation, the number of copies, the colour mode and the quality, so that a queue's own defaults
// neither turn nor repeat the pages nor print them otherwise than set.
class JobOptions {
public:
    explicit JobOptions(const PrinterJob& job) {
        Add("media", job.media.toUtf8().toStdString());
        Add("orientation-requested", kPagesAsPainted);
        Add("copies", std::to_string(job.copies));
        if (job.copies > 1 && job.collate) {
            Add("Collate", "True");
        }
        Add("sides", SidesKeyword(job.sides));
        Add("print-color-mode", job.colour ? "color" : "monochrome");
        Add("print-quality", std::to_string(static_cast<int>(job.quality)));
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    void Encode(ipp_t* request) const { cupsEncodeOptions(request, count_, options_); }

private:
    void Add(const char* name, const std::string& value) {
        count_ = cupsAddOption(name, value.c_str(), count_, &options_);
    }
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// One Print-Job's outcome, and whether the server has no such queue.
struct Attempt {
    JobAnswer answer;
    bool noQueue = false;
};

// Sends `job` to `queue` in one Print-Job request on `http`, and reads the answer. The document is written
// by us, so that a job sent whole is known from one that was not.
Attempt SendPrintJob(http_t* http, const std::string& queue, const PrinterJob& job) {
    std::ifstream document(job.pdf, std::ios::binary | std::ios::ate);
    if (!document) {
        return {.answer = Refused(std::strerror(errno)), .noQueue = false};
    }
    const std::streamoff size = document.tellg();
    document.seekg(0);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> request(ippNewRequest(IPP_OP_PRINT_JOB), &ippDelete);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.c_str());
    JobOptions(job).Encode(request.get());

    const std::string resource = "/printers/" + queue;
    // The length of the body: the request, then the document.
    const size_t length = ippLength(request.get()) + static_cast<size_t>(size);
    http_status_t status = cupsSendRequest(http, request.get(), resource.c_str(), length);
    std::array<char, 32768> chunk{};
    std::streamoff sent = 0;
    while (status == HTTP_STATUS_CONTINUE && sent < size) {
        document.read(chunk.data(), chunk.size());
        const std::streamsize read = document.gcount();
        if (read <= 0) {
            break;
        }
        status = cupsWriteRequestData(http, chunk.data(), static_cast<size_t>(read));
        sent += read;
    }
    const bool sentWhole = sent == size && (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        sentWhole ? cupsGetResponse(http, resource.c_str()) : nullptr, &ippDelete);
    if (!response) {
        if (sentWhole && httpError(http) != 0) {
            return {.answer = {.taken = false, .unconfirmed = true, .jobId = 0, .reason = CupsUnconfirmed()},
                    .noQueue = false};
        }
        if (!sentWhole && status >= HTTP_STATUS_BAD_REQUEST) {
            return {.answer = Refused(httpStatus(status)), .noQueue = false}; // refused before the document
        }
        return {.answer = Refused(httpError(http) != 0 || !sentWhole ? CupsNoAnswer() : LastReason()),
                .noQueue = false};
    }
    const ipp_status_t answered = ippGetStatusCode(response.get());
    if (answered > IPP_STATUS_OK_CONFLICTING) {
        return {.answer = Refused(LastReason()), .noQueue = answered == IPP_STATUS_ERROR_NOT_FOUND};
    }
    ipp_attribute_t* const id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return {.answer = {.taken = true,
                       .unconfirmed = false,
                       .jobId = id != nullptr ? ippGetInteger(id, 0) : 0,
                       .reason = {}},
            .noQueue = false};
}

enum class QueueMade { Ready, Unknown, NotInTime };

// Runs `makeQueue` on a thread of its own, waited for until `deadline`: the library's steps partly use
// connections of their own, whose waits are not ours to bound. A step still waiting then ends on its own.
QueueMade MakeQueueBy(const QueueMaker& makeQueue, const std::string& queue, Clock::time_point deadline) {
    auto made = std::make_shared<std::promise<bool>>();
    std::future<bool> ready = made->get_future();
    try {
        std::thread([makeQueue, queue, deadline, made] {
            try {
                made->set_value(makeQueue(queue, deadline));
            } catch (...) {
                made->set_value(false);
            }
        }).detach();
    } catch (const std::system_error&) {
        return QueueMade::NotInTime; // no thread to spare: the printing system is not asked
    }
    if (ready.wait_until(deadline) != std::future_status::ready) {
        return QueueMade::NotInTime;
    }
    return ready.get() ? QueueMade::Ready : QueueMade::Unknown;
}

} // namespace

bool MakeFoundPrinterQueue(const std::string& queue, Clock::time_point deadline) {
    const CupsConnection http(deadline);
    if (!http) {
        return false;
    }
    const std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
        cupsGetNamedDest(http.get(), queue.c_str(), nullptr),
        [](cups_dest_t* made) { cupsFreeDests(1, made); });
    if (!dest) {
        return false;
    }
    const std::unique_ptr<cups_dinfo_t, decltype(&cupsFreeDestInfo)> capabilities(
        cupsCopyDestInfo(http.get(), dest.get()), &cupsFreeDestInfo);
    return capabilities != nullptr;
}

JobAnswer SubmitToCups(const QString& deviceName, const PrinterJob& job, const QueueMaker& makeQueue) {
    CupsConnection http(kAnswerWait);
    if (!http) {
        return Refused(CupsNoAnswer());
    }
    // Print-Job on our connection: the library's cupsPrintFile2 asks for the queue first, partly through its
    // default connection, and takes a server that does not answer for a printer that does not exist.
    const std::string queue = deviceName.section(QLatin1Char('/'), 0, 0).toStdString();
    const Attempt attempt = SendPrintJob(http.get(), queue, job);
    if (!attempt.noQueue) {
        return attempt.answer;
    }
    // The library lists a printer found on the network before the server has a queue for it.
    switch (MakeQueueBy(makeQueue, queue, Clock::now() + kQueueWait)) {
    case QueueMade::Ready:
        http.WaitAtMost(kAnswerWait);
        return SendPrintJob(http.get(), queue, job).answer;
    case QueueMade::NotInTime:
        return Refused(CupsNoAnswer());
    case QueueMade::Unknown:
        break;
    }
    return attempt.answer;
}

} // namespace selvane::printing

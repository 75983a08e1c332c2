#include "printing/printer/CupsSubmit.h"

#include "printing/printer/CupsConnection.h"

#include <cups/cups.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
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

// Sends `job` to `queue` in one Print-Job request on `connection`, and reads the answer. The document is
// written by us, so that a job the server took whole is known from one it did not. The request is sent as
// long as the server takes it, however slowly; it is given up once the server takes nothing of it for
// kAnswerWait, and its answer is waited for kAnswerWait after the server took its last byte.
Attempt SendPrintJob(CupsConnection& connection, const std::string& queue, const PrinterJob& job) {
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
    http_t* const http = connection.get();
    connection.WaitWhileTaken(kAnswerWait);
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
        status = connection.WriteRequestData(chunk.data(), static_cast<size_t>(read));
        sent += read;
    }
    const bool sentWhole = sent == size && (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        sentWhole ? cupsGetResponse(http, resource.c_str()) : nullptr, &ippDelete);
    if (!response) {
        // Sent once the server took every byte: a server that reads nothing leaves what the system took of
        // the job in its buffers.
        if (sentWhole && httpError(http) != 0 && connection.AllTaken()) {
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

// The queues being made, by printer, each on a thread of its own: the library's steps partly use connections
// of their own, whose waits are not ours to bound, and a step still waiting when the job gives up goes on for
// minutes. A printer has one queue being made at a time, which every job to it waits for.
class QueuesBeingMade {
public:
    // The making of the queue `queue`: the one still going on, else one started now by `makeQueue`; nothing
    // when there is no thread to spare.
    std::optional<std::shared_future<bool>> Making(const QueueMaker& makeQueue, const std::string& queue,
                                                   Clock::time_point deadline) {
        const std::lock_guard lock(mutex_);
        const auto going = making_.find(queue);
        if (going != making_.end() &&
            going->second.wait_for(Clock::duration::zero()) != std::future_status::ready) {
            return going->second;
        }
        auto made = std::make_shared<std::promise<bool>>();
        std::shared_future<bool> making = made->get_future().share();
        try {
            std::thread([makeQueue, queue, deadline, made] {
                try {
                    made->set_value(makeQueue(queue, deadline));
                } catch (...) {
                    made->set_value(false);
                }
            }).detach();
        } catch (const std::system_error&) {
            return std::nullopt;
        }
        making_.insert_or_assign(queue, making);
        return making;
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::shared_future<bool>> making_;
};

// Makes the queue `queue` by `makeQueue`, or waits for the making already going on, until `deadline`.
QueueMade MakeQueueBy(const QueueMaker& makeQueue, const std::string& queue, Clock::time_point deadline) {
    static QueuesBeingMade beingMade;
    const std::optional<std::shared_future<bool>> making = beingMade.Making(makeQueue, queue, deadline);
    if (!making || making->wait_until(deadline) != std::future_status::ready) {
        return QueueMade::NotInTime; // without a thread to spare the printing system is not asked
    }
    return making->get() ? QueueMade::Ready : QueueMade::Unknown;
}

// What the engineer is told of a printer found on the network whose queue was not made in time: the
// printing system answered, the printer did not answer it.
std::string PrinterNoAnswer(const std::string& queue) {
    return "The printer \"" + queue + "\" does not answer.";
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
    const Attempt attempt = SendPrintJob(http, queue, job);
    if (!attempt.noQueue) {
        return attempt.answer;
    }
    // The library lists a printer found on the network before the server has a queue for it.
    switch (MakeQueueBy(makeQueue, queue, Clock::now() + kQueueWait)) {
    case QueueMade::Ready:
        return SendPrintJob(http, queue, job).answer;
    case QueueMade::NotInTime:
        return Refused(PrinterNoAnswer(queue));
    case QueueMade::Unknown:
        break;
    }
    return attempt.answer;
}

} // namespace selvane::printing

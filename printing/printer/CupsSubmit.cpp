#include "printing/printer/CupsSubmit.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace selvane::printing {

namespace {

constexpr int kConnectTimeoutMs = 30000;

// IPP's orientation-requested "portrait": the pages as painted. Qt paints a landscape layout on landscape
// pages, so no job asks for them turned.
constexpr const char* kPagesAsPainted = "3";

JobAnswer Refused(std::string reason) {
    return {.taken = false, .jobId = 0, .reason = std::move(reason)};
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
// orientation and the number of copies, so that a queue's own defaults neither turn nor repeat the pages.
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
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int Count() const { return count_; }
    cups_option_t* Options() const { return options_; }

private:
    void Add(const char* name, const std::string& value) {
        count_ = cupsAddOption(name, value.c_str(), count_, &options_);
    }
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

} // namespace

JobAnswer SubmitToCups(const QString& deviceName, const PrinterJob& job) {
    // A connection of our own, and the queue asked for before the job: through the library's default
    // connection, a server that does not answer and a queue it does not know both fail the job with "No such
    // file or directory".
    const std::string server = cupsServer();
    const std::unique_ptr<http_t, decltype(&httpClose)> http(httpConnect2(server.c_str(), ippPort(), nullptr,
                                                                          AF_UNSPEC, cupsEncryption(), 1,
                                                                          kConnectTimeoutMs, nullptr),
                                                             &httpClose);
    if (!http) {
        return Refused("The printing system at \"" + server + "\" does not answer.");
    }
    const std::string queue = deviceName.section(QLatin1Char('/'), 0, 0).toStdString();
    cups_dest_t* dest = cupsGetNamedDest(http.get(), queue.c_str(), nullptr);
    if (dest == nullptr) {
        return Refused(LastReason());
    }
    cupsFreeDests(1, dest);
    const JobOptions options(job);
    const int jobId = cupsPrintFile2(http.get(), queue.c_str(), job.pdf.c_str(), job.title.c_str(),
                                     options.Count(), options.Options());
    if (jobId == 0) {
        return Refused(LastReason());
    }
    return {.taken = true, .jobId = jobId, .reason = {}};
}

} // namespace selvane::printing

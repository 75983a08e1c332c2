#include "printing/printer/CupsSubmit.h"

#include "printing/printer/CupsConnection.h"

#include <cups/cups.h>

#include <memory>
#include <string>

namespace selvane::printing {

namespace {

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

} // namespace

JobAnswer SubmitToCups(const QString& deviceName, const PrinterJob& job) {
    const CupsConnection http = ConnectToCups();
    if (!http) {
        return Refused(CupsNoAnswer());
    }
    // One request, Print-Job, on our connection: the library's cupsPrintFile2 asks for the queue first,
    // partly through its default connection, and takes a server that does not answer for a printer that does
    // not exist.
    const std::string queue = deviceName.section(QLatin1Char('/'), 0, 0).toStdString();
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job.title.c_str());
    JobOptions(job).Encode(request);
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(
        cupsDoFileRequest(http.get(), request, ("/printers/" + queue).c_str(), job.pdf.c_str()), &ippDelete);
    if (!response) {
        return Refused(httpError(http.get()) != 0 ? CupsNoAnswer() : LastReason());
    }
    if (ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) {
        return Refused(LastReason());
    }
    ipp_attribute_t* const id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return {.taken = true, .jobId = id != nullptr ? ippGetInteger(id, 0) : 0, .reason = {}};
}

} // namespace selvane::printing

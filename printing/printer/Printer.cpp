#include "printing/printer/Printer.h"

#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/TemporaryFolder.h"

#include "platform/desktop/OpenDocument.h"
#include "platform/desktop/WaitCursor.h"
#include "platform/runtime/FreeFileName.h"
#include "platform/workbook/Reports.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace selvane::printing {

namespace fs = std::filesystem;

const QString Printer::kPdfFile = QStringLiteral("PDF file");

namespace {

constexpr int kNormalDpi = 300;

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// What a document's file and job are called: the project, the report and the unit tag of a sheet
// ("Tower A Performance Data Sheet FCU-1").
std::string DocumentStem(const DocumentName& name) {
    const std::string report = name.unitTag.empty() ? name.reportName : name.reportName + " " + name.unitTag;
    try {
        return workbook::ReportFileStem(name.projectName, report);
    } catch (const std::exception& failure) {
        throw PrintFailure(failure.what());
    }
}

// A new, empty file of a unique name in `folder`, for the document painted for an installed printer. Its
// name does not end in ".pdf": so named, the printer's own device writes into it the PDF it would have
// sent the printer, in the printer's page layout.
fs::path MakeJobFile(const fs::path& folder, const QString& deviceName) {
    std::string path = (folder / "selvane-print-XXXXXX").string();
    const int file = ::mkstemp(path.data());
    if (file < 0) {
        throw PrintFailure("The document for the printer \"" + deviceName.toStdString() +
                           "\" could not be written into the temporary folder " + Quoted(folder) + ": " +
                           std::strerror(errno) + ".");
    }
    ::close(file);
    return path;
}

void RemoveFile(const fs::path& path) noexcept {
    std::error_code ignored;
    fs::remove(path, ignored);
}

// A file that goes when the object goes.
struct RemovedAtEnd {
    fs::path path;
    ~RemovedAtEnd() { RemoveFile(path); }
};

// A reason as part of a sentence of ours: without its own full stop.
std::string WithoutFullStop(std::string reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    return reason;
}

Sides SidesOf(const QPrinter& device) {
    switch (device.duplex()) {
    case QPrinter::DuplexAuto:
        return device.pageLayout().orientation() == QPageLayout::Portrait ? Sides::TwoSidedLongEdge
                                                                          : Sides::TwoSidedShortEdge;
    case QPrinter::DuplexLongSide:
        return Sides::TwoSidedLongEdge;
    case QPrinter::DuplexShortSide:
        return Sides::TwoSidedShortEdge;
    case QPrinter::DuplexNone:
        break;
    }
    return Sides::OneSided;
}

// The quality the engineer set, as the resolution it paints at: Draft, Normal, Best are 150, 300 and 600
// dots per inch.
PrintQuality QualityOf(int dpi) {
    if (dpi < kNormalDpi) {
        return PrintQuality::Draft;
    }
    return dpi > kNormalDpi ? PrintQuality::High : PrintQuality::Normal;
}

// Gives the finished file `written` the first name of "<stem>.pdf", "<stem> (2).pdf", ... that no file in
// `folder` has; a file that is there already is never replaced. Returns the name taken.
fs::path TakeNewName(const fs::path& written, const fs::path& folder, const std::string& stem) {
    const rt::FreeFileName named = rt::MoveToFreeName(written, folder, stem, ".pdf");
    switch (named.outcome) {
    case rt::FreeFileName::Outcome::Taken:
        return named.path;
    case rt::FreeFileName::Outcome::Failed:
        throw PrintFailure("The PDF file " + Quoted(named.path) +
                           " could not be written: " + std::strerror(named.error) + ".");
    case rt::FreeFileName::Outcome::NoneFree:
        break;
    }
    throw PrintFailure("The folder " + Quoted(folder) + " holds too many files named \"" + stem + "\".");
}

// What the printing system answered to one question asked in the background.
struct Answer {
    std::string unanswered; // what the engineer is told when it did not answer, else ""
    std::optional<QStringList> installed;
    std::map<QString, PrinterDevice> devices; // the devices made
    QString startOn;                          // for the first question: the device the run starts on
};

// The answer to `questions`, asked once the printing system answers within kAnswerWait.
Answer AskIfItAnswers(const PrintingSystem& system, const std::function<void(Answer&)>& questions) {
    Answer answer;
    if (system.Answers()) {
        questions(answer);
    } else {
        answer.unanswered = system.NoAnswer();
    }
    return answer;
}

void Make(const PrintingSystem& system, const QString& deviceName, Answer& answer) {
    if (std::optional<PrinterDevice> made = system.MakeDevice(deviceName)) {
        answer.devices.insert_or_assign(deviceName, std::move(*made));
    }
}

// The installed printers, the default one and the device the run starts on, with the PDF file's.
Answer AskForTheStart(const PrintingSystem& system) {
    Answer answer = AskIfItAnswers(system, [&system](Answer& asked) {
        asked.installed = system.InstalledPrinters();
        asked.startOn = Printer::StartingDeviceName(system.DefaultPrinter());
        Make(system, asked.startOn, asked);
    });
    if (!answer.devices.contains(answer.startOn)) {
        answer.startOn = Printer::kPdfFile;
    }
    Make(system, Printer::kPdfFile, answer);
    return answer;
}

std::future<Answer> AskInBackground(std::function<Answer()> question) {
    try {
        return std::async(std::launch::async, question);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, question); // no thread to spare: asked when waited for
    }
}

// Waits for `answer` until `deadline`; true once it is in.
bool InBy(const std::future<Answer>& answer, std::chrono::steady_clock::time_point deadline) {
    const std::future_status status = answer.wait_until(deadline);
    if (status == std::future_status::deferred) {
        answer.wait();
        return true;
    }
    return status == std::future_status::ready;
}

} // namespace

struct Printer::Impl {
    explicit Impl(const PrintingSystem& printingSystem) : system(printingSystem) {}

    const PrintingSystem& system;
    // The questions asked in the background whose answers were not taken yet, oldest first.
    std::vector<std::future<Answer>> asked;
    bool waitedForTheStart = false;
    std::string unanswered;
    QStringList installed;
    // Every device made in the run, by device name, kept with its settings.
    std::map<QString, PrinterDevice> devices;

    // The current printer: a device of `devices`.
    QPrinter* device = nullptr;
    QString deviceName;
    QString driverName;
    QString port;
    bool pdf = false;
    int resolution = kNormalDpi;

    DocumentName name;
    bool batch = false;
    DocumentName batchName;

    QPainter painter;
    bool documentOpen = false;
    int page = 0;
    fs::path partFile;   // the PDF being written
    fs::path pdfFolder;  // where it goes when complete,
    std::string pdfStem; // under this name
    fs::path lastPdf;
    fs::path jobFile;     // the document being painted for an installed printer,
    std::string jobTitle; // and its job's name in the printer's queue

    void OpenPdf(const DocumentName& documentName) {
        std::error_code error;
        fs::create_directories(documentName.reportsFolder, error);
        if (error) {
            throw PrintFailure("The folder " + Quoted(documentName.reportsFolder) +
                               " for the PDF file could not be created: " + error.message());
        }
        pdfStem = DocumentStem(documentName);
        pdfFolder = documentName.reportsFolder;
        partFile = pdfFolder / (pdfStem + ".pdf.part");
        device->setOutputFileName(QString::fromStdString(partFile.string()));
        if (!painter.begin(device)) {
            fs::remove(partFile, error);
            throw PrintFailure("The PDF file " + Quoted(pdfFolder / (pdfStem + ".pdf")) +
                               " could not be written.");
        }
    }

    // Starts painting the document for an installed printer into a file of its own, which goes to the
    // printer when the document is complete.
    void OpenJob() {
        jobTitle = DocumentStem(name);
        jobFile = MakeJobFile(TemporaryFolder(), deviceName);
        device->setOutputFileName(QString::fromStdString(jobFile.string()));
        if (!painter.begin(device)) {
            RemoveFile(std::exchange(jobFile, {}));
            throw PrintFailure("The printer \"" + deviceName.toStdString() + "\" could not be started.");
        }
    }

    // Ends the painting and hands the document to the printer; the printing system's refusal is told with
    // its reason, and so is a job sent that it did not confirm. The file goes either way. The program waits,
    // under the hourglass pointer, while the job is sent: a large one over a slow link takes many seconds.
    void SubmitJob() {
        const bool written = painter.end();
        const RemovedAtEnd file{std::exchange(jobFile, {})};
        const std::string cannotPrint =
            "The printer \"" + deviceName.toStdString() + "\" could not print the document";
        if (!written) {
            throw PrintFailure(cannotPrint + ".");
        }
        const PrinterJob job{.pdf = file.path,
                             .title = jobTitle,
                             .media = device->pageLayout().pageSize().key(),
                             .copies = device->copyCount(),
                             .collate = device->collateCopies(),
                             .sides = SidesOf(*device),
                             .colour = device->colorMode() == QPrinter::Color,
                             .quality = QualityOf(device->resolution())};
        const JobAnswer answer = [&] {
            const desktop::WaitCursor sending;
            return system.Submit(deviceName, job);
        }();
        if (answer.unconfirmed) {
            throw PrintUnconfirmed("The document was sent to the printer \"" + deviceName.toStdString() +
                                   "\". " + answer.reason);
        }
        if (!answer.taken) {
            throw PrintFailure(cannotPrint + ": " + WithoutFullStop(answer.reason) + ".");
        }
    }

    // Ends the painting and gives the PDF its name; the file is then opened for the engineer. For an
    // installed printer the document goes to the printer.
    void FinishOutput() {
        if (!pdf) {
            SubmitJob();
            return;
        }
        const bool written = painter.end();
        std::error_code error;
        if (!written) {
            fs::remove(partFile, error);
            throw PrintFailure("The PDF file " + Quoted(pdfFolder / (pdfStem + ".pdf")) +
                               " could not be written.");
        }
        try {
            lastPdf = TakeNewName(partFile, pdfFolder, pdfStem);
        } catch (const PrintFailure&) {
            fs::remove(partFile, error);
            throw;
        }
        desktop::OpenDocument(lastPdf);
    }

    // The first use waits, at most kAnswerWait, for the answer to the questions asked when the printer was
    // made; every use takes the answers that came in. A run whose printing system has not answered starts on
    // the PDF file, made without asking it.
    void Settle() {
        if (!std::exchange(waitedForTheStart, true) && !asked.empty()) {
            InBy(asked.front(), std::chrono::steady_clock::now() + kAnswerWait);
        }
        TakeAnswers();
        if (device != nullptr) {
            return;
        }
        unanswered = system.NoAnswer();
        if (devices.contains(Printer::kPdfFile)) {
            Current(devices.find(Printer::kPdfFile));
        } else if (std::optional<PrinterDevice> made = system.MakeDevice(Printer::kPdfFile)) {
            Use(Printer::kPdfFile, std::move(*made));
        }
    }

    // Takes, in the order asked, the answers that are in. A device made keeps the one made before it; the
    // printer changes only for the first answer.
    void TakeAnswers() {
        while (!asked.empty() && InBy(asked.front(), std::chrono::steady_clock::now())) {
            Answer answer = asked.front().get();
            asked.erase(asked.begin());
            unanswered = std::move(answer.unanswered);
            if (answer.installed) {
                installed = std::move(*answer.installed);
            }
            for (auto& [name, made] : answer.devices) {
                devices.try_emplace(name, std::move(made));
            }
            if (device == nullptr && devices.contains(answer.startOn)) {
                Current(devices.find(answer.startOn));
            }
        }
    }

    // Asks `questions` in the background and waits for its answer at most kAnswerWait; false when it did not
    // come (it is taken when it comes). While an earlier question is unanswered the printing system is not
    // asked again.
    bool Ask(std::function<void(Answer&)> questions) {
        Settle();
        if (!asked.empty()) {
            unanswered = system.NoAnswer();
            return false;
        }
        asked.push_back(AskInBackground([&asking = system, questions = std::move(questions)] {
            return AskIfItAnswers(asking, questions);
        }));
        const bool answered = InBy(asked.back(), std::chrono::steady_clock::now() + kAnswerWait);
        TakeAnswers();
        if (!answered) {
            unanswered = system.NoAnswer();
        }
        return answered && unanswered.empty();
    }

    // The current printer's device, once the starting answer is in.
    QPrinter& Device() {
        Settle();
        return *device;
    }

    // Keeps `made` as the device of `name` and makes it the current printer.
    void Use(const QString& name, PrinterDevice made) {
        Current(devices.insert_or_assign(name, std::move(made)).first);
    }

    void Current(std::map<QString, PrinterDevice>::iterator chosen) {
        PrinterDevice& made = chosen->second;
        made.device->setPageSize(QPageSize(QPageSize::A4));
        made.device->setResolution(resolution);
        device = made.device.get();
        deviceName = chosen->first;
        driverName = made.driverName;
        port = made.port;
        pdf = made.pdf;
    }

    void DropOutput() noexcept {
        if (painter.isActive()) {
            device->abort();
            painter.end();
        }
        if (pdf && !partFile.empty()) {
            RemoveFile(partFile);
        }
        if (!jobFile.empty()) {
            RemoveFile(std::exchange(jobFile, {}));
        }
        documentOpen = false;
    }
};

Printer::Printer(const PrintingSystem& system) : d_(std::make_unique<Impl>(system)) {
    d_->asked.push_back(AskInBackground([&system] { return AskForTheStart(system); }));
}

Printer::~Printer() {
    for (const std::future<Answer>& answer : d_->asked) {
        answer.wait(); // each begins with a question of bounded wait; the system may not go before
    }
    d_->DropOutput();
}

bool Printer::AwaitPrintingSystem() {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (const std::future<Answer>& answer : d_->asked) {
        InBy(answer, deadline);
    }
    d_->waitedForTheStart = true;
    d_->Settle();
    return d_->asked.empty();
}

std::string Printer::Unanswered() const {
    d_->Settle();
    return d_->unanswered;
}

QStringList Printer::DeviceNames() const {
    d_->Settle();
    QStringList names = d_->installed;
    names.append(kPdfFile);
    return names;
}

QStringList Printer::RefreshDeviceNames() {
    d_->Ask([&system = d_->system](Answer& answer) { answer.installed = system.InstalledPrinters(); });
    return DeviceNames();
}

QString Printer::StartingDeviceName(const QString& systemDefault) {
    return systemDefault.isEmpty() ? kPdfFile : systemDefault;
}

bool Printer::Select(const QString& deviceName) {
    d_->Settle();
    if (!d_->devices.contains(deviceName)) {
        if (!d_->Ask(
                [&system = d_->system, deviceName](Answer& answer) { Make(system, deviceName, answer); }) ||
            !d_->devices.contains(deviceName)) {
            return false;
        }
    }
    d_->Current(d_->devices.find(deviceName));
    return true;
}

void Printer::UseInstalledDevice(std::unique_ptr<QPrinter> device, const QString& deviceName) {
    d_->Settle();
    d_->Use(deviceName, PrinterDevice{std::move(device), QString(), QString(), false});
}

QString Printer::DeviceName() const {
    d_->Settle();
    return d_->deviceName;
}

bool Printer::IsPdf() const {
    d_->Settle();
    return d_->pdf;
}

QString Printer::DriverName() const {
    d_->Settle();
    return d_->driverName;
}

QString Printer::Port() const {
    d_->Settle();
    return d_->port;
}

int Printer::Duplex() const {
    switch (d_->Device().duplex()) {
    case QPrinter::DuplexShortSide:
        return 2;
    case QPrinter::DuplexLongSide:
        return 3;
    default:
        return 1;
    }
}

int Printer::Orientation() const {
    return d_->Device().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

int Printer::ColorMode() const {
    return d_->Device().colorMode() == QPrinter::GrayScale ? 1 : 2;
}

void Printer::SetQuality(int quality) {
    d_->resolution = quality;
    d_->Device().setResolution(quality);
}

int Printer::Resolution() const {
    return d_->Device().resolution();
}

QSizeF Printer::PrintableInches() const {
    return d_->Device().pageRect(QPrinter::Inch).size();
}

void Printer::NameDocument(const DocumentName& name) {
    d_->name = name;
}

void Printer::BeginBatch(const DocumentName& name) {
    d_->batch = true;
    d_->batchName = name;
}

void Printer::EndBatch() {
    d_->batch = false;
    Pictures().Clear();
    if (d_->painter.isActive()) {
        d_->FinishOutput();
    }
}

void Printer::AbandonBatch() {
    d_->batch = false;
    Pictures().Clear();
    d_->DropOutput();
}

QPainter& Printer::BeginDocument() {
    d_->Settle();
    if (d_->pdf && d_->batch && d_->painter.isActive()) {
        d_->Device().newPage();
    } else if (d_->pdf) {
        d_->OpenPdf(d_->batch ? d_->batchName : d_->name);
    } else {
        d_->OpenJob();
    }
    d_->documentOpen = true;
    d_->page = 1;
    return d_->painter;
}

void Printer::NewPage() {
    d_->Device().newPage();
    ++d_->page;
}

void Printer::EndDocument() {
    d_->documentOpen = false;
    if (d_->pdf && d_->batch) {
        return; // the batch's file goes on with the next document
    }
    if (!d_->batch) {
        Pictures().Clear();
    }
    d_->FinishOutput();
}

void Printer::AbandonDocument() {
    // A failed sheet drops the whole output it was part of: no half-written file is left.
    d_->batch = false;
    Pictures().Clear();
    d_->DropOutput();
}

bool Printer::WritesFile() const {
    return IsPdf();
}

int Printer::PageNumber() const {
    return d_->page;
}

void Printer::SetOrientation(int orientation) {
    if (d_->painter.isActive()) {
        return; // the document being printed keeps its settings
    }
    d_->Device().setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetCopies(int copies) {
    if (d_->painter.isActive()) {
        return; // the document being printed keeps its settings
    }
    d_->Device().setCopyCount(std::max(1, copies));
}

int Printer::Copies() const {
    return d_->Device().copyCount();
}

void Printer::SetColorMode(int colorMode) {
    if (d_->painter.isActive()) {
        return; // the document being printed keeps its settings
    }
    d_->Device().setColorMode(colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

fs::path Printer::LastPdf() const {
    return d_->lastPdf;
}

Printer& ProgramPrinter() {
    // Lives for the whole run, like the printer it stands for.
    static Printer* const printer = new Printer();
    return *printer;
}

} // namespace selvane::printing

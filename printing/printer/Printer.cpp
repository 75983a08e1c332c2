#include "printing/printer/Printer.h"

#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/TemporaryFolder.h"

#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/FreeFileName.h"
#include "platform/workbook/Reports.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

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

// What the printing system answered to the questions asked when the printer was made.
struct StartingAnswer {
    QStringList installed;
    QString deviceName;
    std::optional<PrinterDevice> device;
    std::optional<PrinterDevice> pdfDevice; // when the run starts on an installed printer
};

StartingAnswer AskForTheStart(const PrintingSystem& system) {
    StartingAnswer answer;
    answer.installed = system.InstalledPrinters();
    answer.deviceName = Printer::StartingDeviceName(system.DefaultPrinter());
    answer.device = system.MakeDevice(answer.deviceName);
    if (!answer.device) {
        answer.deviceName = Printer::kPdfFile;
        answer.device = system.MakeDevice(Printer::kPdfFile);
    }
    if (answer.deviceName != Printer::kPdfFile) {
        answer.pdfDevice = system.MakeDevice(Printer::kPdfFile);
    }
    return answer;
}

} // namespace

struct Printer::Impl {
    explicit Impl(const PrintingSystem& printingSystem) : system(printingSystem) {}

    const PrintingSystem& system;
    std::future<StartingAnswer> starting; // until its answer is taken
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
    // its reason. The file goes either way.
    void SubmitJob() {
        const bool written = painter.end();
        const RemovedAtEnd file{std::exchange(jobFile, {})};
        const std::string cannotPrint =
            "The printer \"" + deviceName.toStdString() + "\" could not print the document";
        if (!written) {
            throw PrintFailure(cannotPrint + ".");
        }
        const JobAnswer answer = system.Submit(deviceName, {.pdf = file.path,
                                                            .title = jobTitle,
                                                            .media = device->pageLayout().pageSize().key(),
                                                            .copies = device->copyCount(),
                                                            .collate = device->collateCopies(),
                                                            .sides = SidesOf(*device)});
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

    // Takes the answer to the questions asked when the printer was made (waiting for it when it has not
    // come yet) and starts on its device.
    void Settle() {
        if (!starting.valid()) {
            return;
        }
        StartingAnswer answer = starting.get();
        installed = std::move(answer.installed);
        if (answer.pdfDevice) {
            devices.insert_or_assign(Printer::kPdfFile, std::move(*answer.pdfDevice));
        }
        if (answer.device) {
            Use(answer.deviceName, std::move(*answer.device));
        }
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
    const auto ask = [&system] { return AskForTheStart(system); };
    try {
        d_->starting = std::async(std::launch::async, ask);
    } catch (const std::system_error&) {
        d_->starting = std::async(std::launch::deferred, ask); // no thread to spare: asked at first use
    }
}

Printer::~Printer() {
    if (d_->starting.valid()) {
        d_->starting.wait();
    }
    d_->DropOutput();
}

void Printer::AwaitPrintingSystem() {
    d_->Settle();
}

QStringList Printer::DeviceNames() const {
    d_->Settle();
    QStringList names = d_->installed;
    names.append(kPdfFile);
    return names;
}

QStringList Printer::RefreshDeviceNames() {
    d_->Settle();
    d_->installed = d_->system.InstalledPrinters();
    return DeviceNames();
}

QString Printer::StartingDeviceName(const QString& systemDefault) {
    return systemDefault.isEmpty() ? kPdfFile : systemDefault;
}

bool Printer::Select(const QString& deviceName) {
    d_->Settle();
    if (const auto kept = d_->devices.find(deviceName); kept != d_->devices.end()) {
        d_->Current(kept);
        return true;
    }
    std::optional<PrinterDevice> made = d_->system.MakeDevice(deviceName);
    if (!made) {
        return false;
    }
    d_->Use(deviceName, std::move(*made));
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

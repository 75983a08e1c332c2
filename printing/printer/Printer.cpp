#include "printing/printer/Printer.h"

#include "printing/printclass/PrintFailure.h"

#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/FreeFileName.h"
#include "platform/workbook/Reports.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cstring>
#include <system_error>

namespace selvane::printing {

namespace fs = std::filesystem;

const QString Printer::kPdfFile = QStringLiteral("PDF file");

namespace {

constexpr int kNormalDpi = 300;

std::string Quoted(const fs::path& path) {
    return "\"" + path.string() + "\"";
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

} // namespace

struct Printer::Impl {
    std::unique_ptr<QPrinter> device;
    QString deviceName;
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

    void OpenPdf(const DocumentName& documentName) {
        std::error_code error;
        fs::create_directories(documentName.reportsFolder, error);
        if (error) {
            throw PrintFailure("The folder " + Quoted(documentName.reportsFolder) +
                               " for the PDF file could not be created: " + error.message());
        }
        const std::string report = documentName.unitTag.empty()
                                       ? documentName.reportName
                                       : documentName.reportName + " " + documentName.unitTag;
        try {
            pdfStem = workbook::ReportFileStem(documentName.projectName, report);
        } catch (const std::exception& failure) {
            throw PrintFailure(failure.what());
        }
        pdfFolder = documentName.reportsFolder;
        partFile = pdfFolder / (pdfStem + ".pdf.part");
        device->setOutputFileName(QString::fromStdString(partFile.string()));
        if (!painter.begin(device.get())) {
            fs::remove(partFile, error);
            throw PrintFailure("The PDF file " + Quoted(pdfFolder / (pdfStem + ".pdf")) +
                               " could not be written.");
        }
    }

    // Ends the painting and gives the PDF its name; the file is then opened for the engineer.
    void FinishOutput() {
        const bool written = painter.end();
        if (!pdf) {
            if (!written) {
                throw PrintFailure("The printer \"" + deviceName.toStdString() +
                                   "\" could not print the document.");
            }
            return;
        }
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

    void DropOutput() noexcept {
        if (painter.isActive()) {
            device->abort();
            painter.end();
        }
        if (pdf && !partFile.empty()) {
            std::error_code error;
            fs::remove(partFile, error);
        }
        documentOpen = false;
    }
};

Printer::Printer() : d_(std::make_unique<Impl>()) {
    if (!Select(StartingDeviceName(DefaultDeviceName()))) {
        Select(kPdfFile);
    }
}

Printer::~Printer() {
    d_->DropOutput();
}

QStringList Printer::DeviceNames() {
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.append(kPdfFile);
    return names;
}

QString Printer::DefaultDeviceName() {
    return QPrinterInfo::defaultPrinterName();
}

QString Printer::StartingDeviceName(const QString& systemDefault) {
    return systemDefault.isEmpty() ? kPdfFile : systemDefault;
}

bool Printer::Select(const QString& deviceName) {
    if (deviceName == kPdfFile) {
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setPageSize(QPageSize(QPageSize::A4));
        device->setResolution(d_->resolution);
        d_->device = std::move(device);
        d_->deviceName = deviceName;
        d_->pdf = true;
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    if (info.isNull()) {
        return false;
    }
    UseInstalledDevice(std::make_unique<QPrinter>(info, QPrinter::HighResolution), deviceName);
    return true;
}

void Printer::UseInstalledDevice(std::unique_ptr<QPrinter> device, const QString& deviceName) {
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setResolution(d_->resolution);
    d_->device = std::move(device);
    d_->deviceName = deviceName;
    d_->pdf = false;
}

QString Printer::DeviceName() const {
    return d_->deviceName;
}

bool Printer::IsPdf() const {
    return d_->pdf;
}

QString Printer::DriverName() const {
    return d_->pdf ? QStringLiteral("PDF") : QPrinterInfo::printerInfo(d_->deviceName).makeAndModel();
}

QString Printer::Port() const {
    return d_->pdf ? QStringLiteral("Reports") : QPrinterInfo::printerInfo(d_->deviceName).location();
}

int Printer::Duplex() const {
    switch (d_->device->duplex()) {
    case QPrinter::DuplexShortSide:
        return 2;
    case QPrinter::DuplexLongSide:
        return 3;
    default:
        return 1;
    }
}

int Printer::Orientation() const {
    return d_->device->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

int Printer::ColorMode() const {
    return d_->device->colorMode() == QPrinter::GrayScale ? 1 : 2;
}

void Printer::SetQuality(int quality) {
    d_->resolution = quality;
    d_->device->setResolution(quality);
}

int Printer::Resolution() const {
    return d_->device->resolution();
}

QSizeF Printer::PrintableInches() const {
    return d_->device->pageRect(QPrinter::Inch).size();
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
    if (d_->pdf && d_->batch && d_->painter.isActive()) {
        d_->device->newPage();
    } else if (d_->pdf) {
        d_->OpenPdf(d_->batch ? d_->batchName : d_->name);
    } else if (!d_->painter.begin(d_->device.get())) {
        throw PrintFailure("The printer \"" + d_->deviceName.toStdString() + "\" could not be started.");
    }
    d_->documentOpen = true;
    d_->page = 1;
    return d_->painter;
}

void Printer::NewPage() {
    d_->device->newPage();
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
    d_->device->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void Printer::SetCopies(int copies) {
    if (d_->painter.isActive()) {
        return; // the document being printed keeps its settings
    }
    d_->device->setCopyCount(std::max(1, copies));
}

int Printer::Copies() const {
    return d_->device->copyCount();
}

void Printer::SetColorMode(int colorMode) {
    if (d_->painter.isActive()) {
        return; // the document being printed keeps its settings
    }
    d_->device->setColorMode(colorMode == 1 ? QPrinter::GrayScale : QPrinter::Color);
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

#include "printing/printer/PrintingSystem.h"

#include "printing/printer/CupsConnection.h"
#include "printing/printer/CupsSubmit.h"
#include "printing/printer/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace selvane::printing {

namespace {

// Qt lists the printers and makes their devices; the jobs go to CUPS directly, whose answer Qt's own CUPS
// print engine does not pass on.
class PlatformSystem : public PrintingSystem {
public:
    bool Answers() const override { return CupsAnswers(); }

    std::string NoAnswer() const override { return CupsNoAnswer(); }

    QStringList InstalledPrinters() const override { return QPrinterInfo::availablePrinterNames(); }

    QString DefaultPrinter() const override { return QPrinterInfo::defaultPrinterName(); }

    std::optional<PrinterDevice> MakeDevice(const QString& deviceName) const override {
        if (deviceName == Printer::kPdfFile) {
            // Even a PDF device asks the printing system for its default printer when it is made, an answer
            // the PDF file does not use and a server that does not answer holds for minutes.
            const CupsOffline offline;
            auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
            device->setOutputFormat(QPrinter::PdfFormat);
            return PrinterDevice{std::move(device), QStringLiteral("PDF"), QStringLiteral("Reports"), true};
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
        if (info.isNull()) {
            return std::nullopt;
        }
        return PrinterDevice{std::make_unique<QPrinter>(info, QPrinter::HighResolution), info.makeAndModel(),
                             info.location(), false};
    }

    JobAnswer Submit(const QString& deviceName, const PrinterJob& job) const override {
        return SubmitToCups(deviceName, job);
    }
};

} // namespace

const PrintingSystem& PlatformPrintingSystem() {
    static const PlatformSystem system;
    return system;
}

} // namespace selvane::printing

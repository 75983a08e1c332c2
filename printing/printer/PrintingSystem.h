#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace selvane::printing {

// A device to print on, made once, with what the printer set-up dialog shows of it.
struct PrinterDevice {
    std::unique_ptr<QPrinter> device;
    QString driverName; // make and model; "PDF" for the PDF file
    QString port;       // location; "Reports" for the PDF file
    bool pdf = false;   // writes each document as a PDF file
};

// The printing system of the machine: its installed printers, its default printer and their devices.
// Every question can take seconds to answer (a print server that does not answer, printers looked for
// on the network), so the program's printer asks them in the background from the start of the run, and
// again only when the engineer opens the list of printers or chooses another one.
class PrintingSystem {
public:
    virtual ~PrintingSystem() = default;

    // The installed printers by device name, in the platform's order.
    virtual QStringList InstalledPrinters() const = 0;
    // The default printer, "" when there is none.
    virtual QString DefaultPrinter() const = 0;
    // The device of the installed printer `deviceName`, or of the PDF file for "PDF file"; nothing for a
    // name that is not installed.
    virtual std::optional<PrinterDevice> MakeDevice(const QString& deviceName) const = 0;
};

// The platform's printing system, as Qt reaches it. Its questions may be asked from any thread.
const PrintingSystem& PlatformPrintingSystem();

} // namespace selvane::printing

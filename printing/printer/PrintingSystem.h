#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace selvane::printing {

// A device to print on, made once, with what the printer set-up dialog shows of it.
struct PrinterDevice {
    std::unique_ptr<QPrinter> device;
    QString driverName; // make and model; "PDF" for the PDF file
    QString port;       // location; "Reports" for the PDF file
    bool pdf = false;   // writes each document as a PDF file
};

// Which sides of the paper a job prints on; "long edge" turns the sheet as a book's page turns.
enum class Sides { OneSided, TwoSidedLongEdge, TwoSidedShortEdge };

// The quality a job asks for, numbered as IPP numbers print-quality.
enum class PrintQuality { Draft = 3, Normal = 4, High = 5 };

// A document painted for an installed printer, ready to be handed to it.
struct PrinterJob {
    std::filesystem::path pdf; // the pages, as a PDF file in the device's page layout
    std::string title;         // the job's name in the printer's queue
    QString media;             // the paper, by its page size key ("A4")
    int copies = 1;
    bool collate = false; // with more than one copy: each copy whole before the next
    Sides sides = Sides::OneSided;
    bool colour = true; // in colour, else in shades of grey
    PrintQuality quality = PrintQuality::Normal;
};

// The printing system's answer to a job: taken into the printer's queue (also a paused queue, which prints
// it later), or refused with the reason it gives. A job the server took whole whose answer did not come in
// time is neither: the printing system may still print it.
struct JobAnswer {
    bool taken = false;
    bool unconfirmed = false; // taken whole by the server, no answer
    int jobId = 0;            // when taken
    // When refused, e.g. "Destination "Laser" is not accepting jobs."; when unconfirmed, "The printing system
    // at "/run/cups/cups.sock" did not confirm the job: it may still print."
    std::string reason;
};

// How long a window waits for one answer of the printing system. A question not answered by then is left to
// the background, and the engineer is told that the printing system does not answer.
inline constexpr std::chrono::seconds kAnswerWait{5};

// The printing system of the machine: its installed printers, its default printer, their devices, and the
// queues that take the jobs. Every question can take seconds to answer (a print server that does not
// answer, printers looked for on the network), so the program's printer asks them in the background from
// the start of the run, and again only when the engineer opens the list of printers or chooses another
// one; a job is handed over when the engineer prints.
class PrintingSystem {
public:
    virtual ~PrintingSystem() = default;

    // Whether the printing system answers a question within kAnswerWait. The questions below may wait much
    // longer on a server that takes them and says nothing; this one is asked before them.
    virtual bool Answers() const = 0;
    // What the engineer is told when it does not answer, e.g. "The printing system at "/run/cups/cups.sock"
    // does not answer."
    virtual std::string NoAnswer() const = 0;

    // The installed printers by device name, in the platform's order.
    virtual QStringList InstalledPrinters() const = 0;
    // The default printer, "" when there is none.
    virtual QString DefaultPrinter() const = 0;
    // The device of the installed printer `deviceName`, or of the PDF file for "PDF file"; nothing for a
    // name that is not installed.
    virtual std::optional<PrinterDevice> MakeDevice(const QString& deviceName) const = 0;
    // Hands `job` to the queue of the installed printer `deviceName` and returns the answer; the file is
    // read before this returns. A server that does not answer is told within a few seconds, as NoAnswer()
    // when it did not take the job whole. A printer listed without a queue yet (found on the network) is
    // given one first.
    virtual JobAnswer Submit(const QString& deviceName, const PrinterJob& job) const = 0;
};

// The platform's printing system: the printers and devices as Qt reaches them, the jobs handed to CUPS.
// Its questions may be asked from any thread. The device of "PDF file" is made without asking anything.
const PrintingSystem& PlatformPrintingSystem();

} // namespace selvane::printing

#pragma once

#include "printing/printclass/PrinterTarget.h"
#include "printing/printer/PrintingSystem.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>

class QPrinter;

namespace selvane::printing {

// The program's printer: one of the installed printers, or "PDF file", our own entry, which writes each
// document as a PDF file in the Reports folder (A4) and opens it. Chosen in the printer set-up dialog, it
// keeps its device, quality and colour mode for the rest of the run. For an installed printer each document
// is painted by the printer's device into a file in the temporary folder and handed to the printing system
// as a job named after the document; a job it refuses (a queue that takes no jobs, a printer gone, no print
// server) fails the document with the printing system's reason.
//
// The printing system can take seconds to answer, and a server that takes a connection and says nothing
// holds a question for minutes, so no window waits for it longer than kAnswerWait: the installed printers,
// the default one and the device the run starts on (with the PDF file's) are asked for in the background
// from the moment the printer is made, and the first use waits for that answer only if it has not come yet,
// at most kAnswerWait; without it the run starts on "PDF file", made without asking anything, and the
// answer, when it comes, fills the list. A device, once made, is kept for the run with its settings. The
// printing system is asked again only when the engineer opens the list of printers (RefreshDeviceNames) or
// chooses a printer whose device was not made yet, in the background, waited for at most kAnswerWait.
class Printer : public PrinterTarget {
public:
    static const QString kPdfFile; // "PDF file"

    // Starts on the system's default printer, or on "PDF file" when none is installed.
    explicit Printer(const PrintingSystem& system = PlatformPrintingSystem());
    ~Printer() override;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Waits, at most kAnswerWait, for the answers of the printing system to the questions asked of it; false
    // when a question is still being asked (the printing system stopped answering in the middle of it).
    bool AwaitPrintingSystem();
    // "The printing system at ... does not answer." when its answer to the last question asked of it did
    // not come in time; "" when it answered.
    std::string Unanswered() const;

    // The installed printers by device name, in the platform's order, then "PDF file": as the printing
    // system gave them last.
    QStringList DeviceNames() const;
    // Asks the printing system again for its installed printers; returns DeviceNames(), the last list when
    // it does not answer in time.
    QStringList RefreshDeviceNames();
    // The printer a run starts on: the system's default, or "PDF file" when there is none.
    static QString StartingDeviceName(const QString& systemDefault);

    // Makes the printer of that device name (or "PDF file") the current one; false for an unknown name and
    // when the printing system does not answer in time.
    bool Select(const QString& deviceName);
    // Makes `device`, the device of an installed printer, the current printer under `deviceName`. Every
    // printer is given A4 paper whatever paper it starts on: the sheets are laid out on A4 and need more
    // of the page's height than Letter has (their footer ends at 11.3 in).
    void UseInstalledDevice(std::unique_ptr<QPrinter> device, const QString& deviceName);
    QString DeviceName() const;
    bool IsPdf() const;
    QString DriverName() const; // make and model
    QString Port() const;       // location
    // Duplex as the set-up dialog shows it: 1 single sided, 2 double sided tablet (short side), 3 book.
    int Duplex() const;
    int Orientation() const; // 1 portrait, 2 landscape
    int ColorMode() const;   // 1 monochrome, 2 colour
    // Draft, Normal, Best: 150, 300 and 600 dots per inch.
    void SetQuality(int quality);
    int Resolution() const;

    QSizeF PrintableInches() const override;
    void NameDocument(const DocumentName& name) override;
    void BeginBatch(const DocumentName& name) override;
    void EndBatch() override;
    void AbandonBatch() override;
    QPainter& BeginDocument() override;
    void NewPage() override;
    void EndDocument() override;
    void AbandonDocument() override;
    int PageNumber() const override;
    void SetOrientation(int orientation) override;
    void SetCopies(int copies) override;
    int Copies() const override;
    void SetColorMode(int colorMode) override;
    bool WritesFile() const override;

    // The PDF file last completed ("" before the first).
    std::filesystem::path LastPdf() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The printer of the program run, made on first use; the program makes it when it starts, so that the
// printing system answers while the engineer works.
Printer& ProgramPrinter();

} // namespace selvane::printing

#pragma once

#include "printing/printclass/PictureCache.h"

#include <QSizeF>

#include <filesystem>
#include <string>

class QPainter;

namespace selvane::printing {

// What a printed document is called: the PDF file of a job is named after it.
struct DocumentName {
    std::string projectName;
    std::string reportName;              // "Performance Data Sheet", "Controls Price Sheet", ...
    std::string unitTag;                 // empty for a report of the whole project
    std::filesystem::path reportsFolder; // where a PDF of it goes
};

// The printer as the print class sees it: the program's printer (an installed printer or a PDF file),
// or a recording device in tests. The print class paints every printer pass through the painter it gets
// here, with positions already turned into the device's pixels.
class PrinterTarget {
public:
    virtual ~PrinterTarget() = default;

    // The printable area of the page in inches: the page of every document, on the preview too.
    // Throws PrintFailure when there is no printer to ask.
    virtual QSizeF PrintableInches() const = 0;

    // Names the documents that follow (the PDF file of the next job).
    virtual void NameDocument(const DocumentName& name) = 0;

    // Gathers the documents up to EndBatch into one output where the printer can: the sheets of a whole
    // project become one PDF file, a page per sheet. Each document still starts on a page of its own.
    // EndBatch finishes that output (throws PrintFailure when it cannot); AbandonBatch drops it.
    virtual void BeginBatch(const DocumentName& name) = 0;
    virtual void EndBatch() = 0;
    virtual void AbandonBatch() = 0;

    // Starts a document and returns the painter to draw it with, active on the device; positions are
    // device pixels from the top left corner of the printable area. Throws PrintFailure when the device
    // or file cannot be opened.
    virtual QPainter& BeginDocument() = 0;
    // Ends the page being drawn and starts the next one of the same document.
    virtual void NewPage() = 0;
    // Ends the document: the job goes to the printer (or the PDF file is complete). Throws PrintFailure
    // when the job cannot be finished or the printer does not take it.
    virtual void EndDocument() = 0;
    // Drops the document being drawn after a failure; nothing of it reaches the printer or a file.
    virtual void AbandonDocument() = 0;
    // The page being drawn, counted from 1 within the document.
    virtual int PageNumber() const = 0;

    // Settings every print object makes: orientation (1 portrait, 2 landscape), number of copies and
    // colour mode (1 monochrome, 2 colour). A printer that cannot take one keeps its own.
    virtual void SetOrientation(int orientation) = 0;
    virtual void SetCopies(int copies) = 0;
    virtual int Copies() const = 0;
    virtual void SetColorMode(int colorMode) = 0;

    // True when the printer writes its documents into a file (a PDF file) instead of printing them.
    virtual bool WritesFile() const { return false; }

    // The pictures of the job being printed, each read once for all its documents and passes; a printer
    // forgets them when its output is complete or dropped.
    PictureCache& Pictures() { return pictures_; }

private:
    PictureCache pictures_;
};

} // namespace selvane::printing

/*
 * Drives a report's passes over one print object, whose pEndDoc sets SendToPrinter and so decides
 * whether the loop goes round again. Choosing Print in the preview gives two passes; closing it,
 * or starting on the printer, gives one.
 */
#include "printing/printclass/RunPrintJob.h"

#include "printing/printclass/PrintFailure.h"
#include "printing/printclass/clsPrintPreview.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <exception>
#include <string>

namespace selvane::printing {

void RunPrintJob(const PrintDevices& devices, const DocumentName& name,
                 const std::function<void(clsPrintPreview& PrintJob)>& drawPage) {
    devices.printer.NameDocument(name);
    clsPrintPreview PrintJob(devices.printer, devices.preview);
    PrintJob.SendToPrinter(devices.printerPassOnly);
    PrintJob.Orientation(1);
    try {
        do {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            PrintJob.pStartDoc();
            drawPage(PrintJob);
            PrintJob.pEndDoc(1, nullptr);
        } while (PrintJob.SendToPrinter());
    } catch (const PrintFailure&) {
        PrintJob.AbandonDocument();
        // Rethrown as it is, so that a derived type such as PrintUnconfirmed still reaches the
        // caller.
        throw;
    } catch (const std::exception& error) {
        PrintJob.AbandonDocument();
        throw PrintFailure("The " + name.reportName + " could not be printed: " + error.what());
    }
}

} // namespace selvane::printing

#pragma once

#include "printing/printer/PrintingSystem.h"

#include <chrono>
#include <functional>
#include <string>

namespace selvane::printing {

// Gives the printer `queue`, which the printing system lists but has no queue for yet (a printer found on
// the network), its queue, and waits until the queue takes jobs, every wait ending by `deadline`; false
// when the printing system knows no such printer.
using QueueMaker =
    std::function<bool(const std::string& queue, std::chrono::steady_clock::time_point deadline)>;

// The CUPS library's way: asking for the capabilities of a printer it found on the network makes its queue
// and waits for it, as `lp` does before it prints.
bool MakeFoundPrinterQueue(const std::string& queue, std::chrono::steady_clock::time_point deadline);

// How long the printing system may take to make the queue of a printer found on the network: it asks the
// printer itself for what it can do.
inline constexpr std::chrono::seconds kQueueWait{10};

// Hands `job` to the CUPS queue of the device `deviceName` (an instance "Office/duplex" prints on the queue
// "Office") through the server the CUPS library is set to, and returns its answer: taken with its job id,
// or refused with the server's reason ("Destination "Office" is not accepting jobs.", "The printer or
// class does not exist."), or that the server does not answer, or that the job the server took whole was
// not confirmed. A queue the server does not have is made by `makeQueue` (or, while an earlier job's making
// of it still goes on, that one is waited for), and the job sent again; a queue not made within kQueueWait is
// told as the printer not answering ("The printer "Office" does not answer."). The job waits at most
// kConnectWait to connect; it is then sent as long as the server takes it, given up once the server takes
// nothing of it for kAnswerWait, and its answer waited for kAnswerWait after the server took its last byte.
// The job sent again to a queue just made is bounded alike.
JobAnswer SubmitToCups(const QString& deviceName, const PrinterJob& job,
                       const QueueMaker& makeQueue = MakeFoundPrinterQueue);

} // namespace selvane::printing

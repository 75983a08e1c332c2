#pragma once

#include "printing/printer/PrintingSystem.h"

namespace selvane::printing {

// Hands `job` to the CUPS queue of the device `deviceName` (an instance "Office/duplex" prints on the queue
// "Office") through the server the CUPS library is set to, and returns its answer: taken with its job id,
// or refused with the server's reason ("Destination "Office" is not accepting jobs.", "The printer or
// class does not exist."), or that the server does not answer, or that the job sent whole was not
// confirmed. The job waits at most kConnectWait to connect and kAnswerWait to be sent and answered.
JobAnswer SubmitToCups(const QString& deviceName, const PrinterJob& job);

} // namespace selvane::printing

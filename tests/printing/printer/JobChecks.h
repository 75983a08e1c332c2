#pragma once
// What the tests of print jobs share: the bounds a question or a job may hold the engineer, and a sheet of two
// pages handed to a printer.

#include "PreviewStandIn.h"

#include "printing/printer/CupsConnection.h"
#include "printing/printer/CupsSubmit.h"
#include "printing/printer/Printer.h"
#include "printing/printer/PrintingSystem.h"

#include <QPainter>
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace selvane::testing {

// The longest a question to the printing system may hold the engineer (connecting and the answer are
// each bounded), with a margin.
constexpr std::chrono::seconds kHeldAtMost = 2 * printing::kAnswerWait + std::chrono::seconds(5);

// The longest a job to a server that takes nothing may wait, as the README says: to connect, then for the
// server to take some of it; for a printer whose queue is still to be made, then for the queue and for the
// job sent again.
constexpr std::chrono::seconds kJobHeldAtMost = printing::kConnectWait + printing::kAnswerWait;
constexpr std::chrono::seconds kNewQueueJobHeldAtMost =
    kJobHeldAtMost + printing::kQueueWait + printing::kAnswerWait;

// Runs `question`; fails the test when it held the caller longer than `atMost`.
inline bool Brief(const std::function<void()>& question, std::chrono::seconds atMost = kHeldAtMost) {
    const auto start = std::chrono::steady_clock::now();
    question();
    const auto held = std::chrono::steady_clock::now() - start;
    if (held < atMost) {
        return true;
    }
    qWarning("held for %lld ms",
             static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(held).count()));
    return false;
}

inline printing::DocumentName SheetName(const PreviewFolderGuard& temp) {
    return {"Tower A", "Performance Data Sheet", "FCU-07", temp.Folder() / "Reports"};
}

// Draws a document of two pages on the printer and ends it.
inline void PrintTwoPages(printing::Printer& printer) {
    QPainter& painter = printer.BeginDocument();
    painter.drawText(300, 300, QStringLiteral("Cooling coil"));
    printer.NewPage();
    painter.drawText(300, 300, QStringLiteral("Heating coil"));
    printer.EndDocument();
}

} // namespace selvane::testing

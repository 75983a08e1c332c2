// The jobs of an installed printer, against a CUPS server of the test's own. The platform's printing system
// answers each job as the server does: taken by a queue that takes jobs or is paused, refused with the
// server's reason by a queue that rejects jobs or a printer removed after it was listed, refused when no
// server runs or the server does not answer or takes nothing of the job (however much of it the system's
// buffers took), and not confirmed only when the server took the job whole and did not answer; a server on
// a slow link is sent the job as long as it reads it. A printer listed without a
// queue yet is given one and printed on, and one whose queue is not made in time is told as not answering;
// a job to it while its queue is still being made waits for that making. The program's printer hands
// each document over as a job named after it, holding its pages, in the colour mode and quality set, and
// tells a refusal with the printer and the reason; no document stays in the temporary folder. A server that
// does not answer holds nothing for long, nor a job longer than the README says.
#include "JobChecks.h"
#include "PreviewStandIn.h"
#include "tests/fixtures/CommandOutput.h"
#include "tests/fixtures/PrintServer.h"
#include "tests/fixtures/PrintServerFoundPrinters.h"
#include "tests/fixtures/PrintServerSlowLink.h"

#include "printing/printclass/PrintFailure.h"
#include "printing/printer/CupsConnection.h"
#include "printing/printer/CupsSubmit.h"
#include "printing/printer/Printer.h"
#include "printing/printer/PrintingSystem.h"

#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace selvane;
using namespace selvane::testing;
namespace fs = std::filesystem;

namespace {

const std::string kQueue = "Laser";

// What befalls the queue between the program's listing of the printers and the job.
enum class Mishap { None, Paused, Rejecting, Removed, ServerStopped, ServerFrozen, AnswerLost };

// The link of a server whose answers are lost: fast enough for a job to pass at once.
constexpr std::size_t kFastLinkBytesPerSecond = std::size_t{64} << 20;

// Lets `mishap` befall the server; returns the link the jobs then go through, if any.
std::unique_ptr<SlowLink> Befall(PrintServer& server, Mishap mishap) {
    switch (mishap) {
    case Mishap::None:
        break;
    case Mishap::AnswerLost: {
        auto link = std::make_unique<SlowLink>(server.Address(), kFastLinkBytesPerSecond,
                                               LinkFaults{.losesAnswers = true});
        PrintServer::PointAt(link->Address());
        return link;
    }
    case Mishap::Paused:
        server.Pause(kQueue);
        break;
    case Mishap::Rejecting:
        server.Reject(kQueue);
        break;
    case Mishap::Removed:
        server.Remove(kQueue);
        break;
    case Mishap::ServerStopped:
        server.Stop();
        break;
    case Mishap::ServerFrozen:
        server.Freeze();
        break;
    }
    return nullptr;
}

// The address the jobs go to: the link's, else the server's.
std::string AddressOf(const PrintServer& server, const std::unique_ptr<SlowLink>& link) {
    return link ? link->Address() : server.Address();
}

// The reason the server gives, in the server's words, for a server at `address`.
QString Reason(Mishap mishap, const std::string& address) {
    switch (mishap) {
    case Mishap::Rejecting:
        return QStringLiteral("Destination \"Laser\" is not accepting jobs.");
    case Mishap::Removed:
        return QStringLiteral("The printer or class does not exist.");
    case Mishap::ServerStopped:
    case Mishap::ServerFrozen:
        return QStringLiteral("The printing system at \"%1\" does not answer.")
            .arg(QString::fromStdString(address));
    case Mishap::AnswerLost:
        return QStringLiteral("The printing system at \"%1\" did not confirm the job: it may still print.")
            .arg(QString::fromStdString(address));
    case Mishap::None:
    case Mishap::Paused:
        break;
    }
    return {};
}

// What the engineer is told of a document the printer "Laser" did not print.
QString Told(Mishap mishap, const std::string& address) {
    if (mishap == Mishap::AnswerLost) {
        return QStringLiteral("The document was sent to the printer \"Laser\". ") + Reason(mishap, address);
    }
    return QStringLiteral("The printer \"Laser\" could not print the document: ") + Reason(mishap, address);
}

// pdfinfo's "Pages" and "Page size" of a PDF file, and its text.
struct PdfRead {
    int pages = 0;
    QString pageSize;
    QString text;
};
PdfRead ReadPdf(const fs::path& pdf) {
    const QString info = CommandOutput(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())});
    return {QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt(),
            QRegularExpression(QStringLiteral("Page size:\\s+([^\\n]*)")).match(info).captured(1),
            CommandOutput(QStringLiteral("pdftotext"),
                          {QString::fromStdString(pdf.string()), QStringLiteral("-")})
                .simplified()};
}

// A one-page A4 document to hand to the printing system.
void WritePdf(const fs::path& path) {
    QPdfWriter writer(QString::fromStdString(path.string()));
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(200, 200, QStringLiteral("Performance Data Sheet"));
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Mishap)
Q_DECLARE_METATYPE(LinkFaults)
Q_DECLARE_METATYPE(printing::Sides)

class PrinterJobTest : public QObject {
    Q_OBJECT

private slots:
    void theSystemAnswersEveryJob_data() {
        QTest::addColumn<Mishap>("mishap");
        QTest::addColumn<bool>("taken");
        // The state of the job taken; 0: not looked at (a queue that prints takes it and is done with it).
        QTest::addColumn<int>("state");
        QTest::newRow("a queue that takes jobs") << Mishap::None << true << 0;
        QTest::newRow("a paused queue holds the job") << Mishap::Paused << true << int(IPP_JSTATE_PENDING);
        QTest::newRow("a queue that rejects jobs") << Mishap::Rejecting << false << 0;
        QTest::newRow("a printer removed after it was listed") << Mishap::Removed << false << 0;
        QTest::newRow("no print server running") << Mishap::ServerStopped << false << 0;
        // The system's buffers take the whole sheet; the server reads none of it.
        QTest::newRow("a print server stopped where it is") << Mishap::ServerFrozen << false << 0;
        QTest::newRow("a print server that takes the job and says nothing")
            << Mishap::AnswerLost << false << 0;
    }
    void theSystemAnswersEveryJob() {
        QFETCH(Mishap, mishap);
        QFETCH(bool, taken);
        QFETCH(int, state);
        PreviewFolderGuard temp("jobs_answer");
        PrintServer server;
        server.AddQueue(kQueue);
        const printing::PrintingSystem& system = printing::PlatformPrintingSystem();
        QVERIFY(system.InstalledPrinters().contains(QStringLiteral("Laser")));
        const std::unique_ptr<SlowLink> link = Befall(server, mishap);
        const fs::path pdf = temp.Folder() / "sheet";
        WritePdf(pdf);
        printing::JobAnswer answer;
        QVERIFY(Brief([&] {
            answer =
                system.Submit(QStringLiteral("Laser"),
                              {.pdf = pdf, .title = "Tower A Performance Data Sheet FCU-07", .media = "A4"});
        }));
        QCOMPARE(answer.taken, taken);
        QCOMPARE(answer.unconfirmed, mishap == Mishap::AnswerLost);
        QCOMPARE(QString::fromStdString(answer.reason), Reason(mishap, AddressOf(server, link)));
        if (mishap == Mishap::Removed || mishap == Mishap::ServerStopped || mishap == Mishap::ServerFrozen) {
            return; // no queue left to list
        }
        // The server holds the job it took, whose answer was lost too.
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{taken || mishap == Mishap::AnswerLost ? 1U : 0U});
        if (taken) {
            QCOMPARE(jobs[0].id, answer.jobId);
            QCOMPARE(jobs[0].title, std::string("Tower A Performance Data Sheet FCU-07"));
            if (state != 0) {
                QCOMPARE(jobs[0].state, state);
            }
        }
    }

    // The job asks for what the device was set to, as Qt's own print engine asks it.
    void theJobAsksForThePaperTheSidesAndTheCopies_data() {
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<printing::Sides>("sides");
        QTest::addColumn<QString>("sidesKeyword");
        QTest::newRow("one copy on one side") << 1 << true << printing::Sides::OneSided << "one-sided";
        QTest::newRow("three copies turned on the long edge")
            << 3 << true << printing::Sides::TwoSidedLongEdge << "two-sided-long-edge";
        QTest::newRow("two copies turned on the short edge")
            << 2 << false << printing::Sides::TwoSidedShortEdge << "two-sided-short-edge";
    }
    void theJobAsksForThePaperTheSidesAndTheCopies() {
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(printing::Sides, sides);
        QFETCH(QString, sidesKeyword);
        PreviewFolderGuard temp("jobs_options");
        PrintServer server;
        server.AddQueue(kQueue);
        server.Pause(kQueue);
        const fs::path pdf = temp.Folder() / "sheet";
        WritePdf(pdf);
        const printing::JobAnswer answer =
            printing::PlatformPrintingSystem().Submit(QStringLiteral("Laser"), {.pdf = pdf,
                                                                                .title = "Sheet",
                                                                                .media = "A4",
                                                                                .copies = copies,
                                                                                .collate = collate,
                                                                                .sides = sides});
        QVERIFY2(answer.taken, answer.reason.c_str());
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(jobs[0].copies, copies);
        QCOMPARE(QString::fromStdString(jobs[0].sides), sidesKeyword);
        QCOMPARE(QString::fromStdString(jobs[0].media), QStringLiteral("A4"));
    }

    // A document printed on an installed printer is one job named after the document, holding its pages
    // on A4 as the printer's device lays them out, each once whatever the number of copies.
    void aDocumentIsAJobNamedAfterItHoldingItsPages_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("three copies") << 3;
    }
    void aDocumentIsAJobNamedAfterItHoldingItsPages() {
        QFETCH(int, copies);
        PreviewFolderGuard temp("jobs_document");
        PrintServer server;
        server.AddQueue(kQueue);
        server.Pause(kQueue); // the document stays in the queue to be read
        printing::Printer printer;
        QVERIFY(printer.DeviceNames().contains(QStringLiteral("Laser")));
        QVERIFY(printer.Select(QStringLiteral("Laser")));
        printer.SetCopies(copies);
        printer.NameDocument(SheetName(temp));
        PrintTwoPages(printer);
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(jobs[0].title, std::string("Tower A Performance Data Sheet FCU-07"));
        QCOMPARE(jobs[0].copies, copies);
        const PdfRead document = ReadPdf(server.Document(jobs[0].id));
        QCOMPARE(document.pages, 2);
        QVERIFY2(document.pageSize.startsWith(QStringLiteral("595 x 842 pts")),
                 qPrintable(document.pageSize));
        QCOMPARE(document.text, QStringLiteral("Cooling coil Heating coil"));
        QVERIFY(FilesIn(temp.Folder()).empty()); // neither the document nor a Reports folder
    }

    // A queue's own defaults, landscape and two copies, reach no job: each names its orientation (the pages
    // as painted, upright on the sheet) and its number of copies.
    void aQueuesDefaultsNeitherTurnNorRepeatTheSheet_data() {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("three copies") << 3;
    }
    void aQueuesDefaultsNeitherTurnNorRepeatTheSheet() {
        QFETCH(int, copies);
        PreviewFolderGuard temp("jobs_defaults");
        PrintServer server;
        server.AddQueue(kQueue);
        server.SetDefaults(kQueue, {"orientation-requested-default=4", "copies-default=2"});
        server.Pause(kQueue);
        printing::Printer printer;
        QVERIFY(printer.Select(QStringLiteral("Laser")));
        printer.SetCopies(copies);
        printer.NameDocument(SheetName(temp));
        PrintTwoPages(printer);
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(jobs[0].orientation, int(IPP_ORIENT_PORTRAIT));
        QCOMPARE(jobs[0].copies, copies);
    }

    // A queue's own defaults, grey and draft, reach no job: each prints in the colour mode and the quality
    // set on the printer.
    void aJobPrintsInTheColourModeAndQualitySet_data() {
        QTest::addColumn<int>("colorMode"); // as Printer Setup sets it: 1 grayscale, 2 colour
        QTest::addColumn<int>("dpi");       // Draft, Normal, Best: 150, 300, 600
        QTest::addColumn<QString>("colourKeyword");
        QTest::addColumn<int>("quality");
        QTest::newRow("Color and Best") << 2 << 600 << "color" << 5;
        QTest::newRow("Grayscale and Normal") << 1 << 300 << "monochrome" << 4;
        QTest::newRow("Color and Draft") << 2 << 150 << "color" << 3;
    }
    void aJobPrintsInTheColourModeAndQualitySet() {
        QFETCH(int, colorMode);
        QFETCH(int, dpi);
        QFETCH(QString, colourKeyword);
        QFETCH(int, quality);
        PreviewFolderGuard temp("jobs_colour");
        PrintServer server;
        server.AddQueue(kQueue);
        server.SetDefaults(kQueue, {"print-color-mode-default=monochrome", "print-quality-default=3"});
        server.Pause(kQueue);
        printing::Printer printer;
        QVERIFY(printer.Select(QStringLiteral("Laser")));
        printer.SetColorMode(colorMode);
        printer.SetQuality(dpi);
        printer.NameDocument(SheetName(temp));
        PrintTwoPages(printer);
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(jobs[0].colourMode), colourKeyword);
        QCOMPARE(jobs[0].quality, quality);
    }

    // A job to a server that takes the connection and never answers waits no longer than the README says,
    // whatever the size of its document: one the server's socket cannot hold is not sent whole.
    void aJobWaitsNoLongerThanTheReadmeSays() {
        PreviewFolderGuard temp("jobs_bound");
        PrintServer server;
        server.AddQueue(kQueue);
        server.Freeze();
        const fs::path large = temp.Folder() / "large";
        std::ofstream(large, std::ios::binary) << std::string(std::size_t{16} << 20, '%');
        printing::JobAnswer answer;
        QVERIFY(Brief(
            [&] {
                answer = printing::PlatformPrintingSystem().Submit(
                    QStringLiteral("Laser"), {.pdf = large, .title = "Large", .media = "A4"});
            },
            kJobHeldAtMost));
        QVERIFY(!answer.taken);
        QVERIFY(!answer.unconfirmed);
        QCOMPARE(QString::fromStdString(answer.reason), Reason(Mishap::ServerStopped, server.Address()));
    }

    // A print server on a slow link is sent the job as long as it reads it, also for longer than a job waits
    // for a server that takes nothing, and the job is taken whole. Said sent without an answer only once the
    // server has taken it all; a server that stops reading in the middle is told as not answering within the
    // bound, although the system's buffers took the rest of the job.
    void aJobIsSentOnceTheServerTookItAll_data() {
        constexpr std::size_t kBytesPerSecond = 200 * 1024;
        QTest::addColumn<std::size_t>("size");
        QTest::addColumn<LinkFaults>("faults");
        QTest::addColumn<QString>("told"); // "taken", "unconfirmed" or "no answer"
        QTest::newRow("a server that reads the job for longer than a job waits")
            << kBytesPerSecond * static_cast<std::size_t>(printing::kAnswerWait.count() + 2) << LinkFaults{}
            << "taken";
        QTest::newRow("a server that reads more than the system's buffers hold and says nothing")
            << kBytesPerSecond * 2 << LinkFaults{.losesAnswers = true} << "unconfirmed";
        QTest::newRow("a server that stops reading, the rest in the system's buffers")
            << std::size_t{48 * 1024} << LinkFaults{.stopsAfter = 16 * 1024} << "no answer";
    }
    void aJobIsSentOnceTheServerTookItAll() {
        QFETCH(std::size_t, size);
        QFETCH(LinkFaults, faults);
        QFETCH(QString, told);
        PreviewFolderGuard temp("jobs_slow");
        PrintServer server;
        server.AddQueue(kQueue);
        server.Pause(kQueue); // the document stays in the queue to be read
        const SlowLink link(server.Address(), 200 * 1024, faults);
        PrintServer::PointAt(link.Address());
        const fs::path large = temp.Folder() / "large";
        std::ofstream(large, std::ios::binary) << std::string(size, '%');
        printing::JobAnswer answer;
        const auto submit = [&] {
            answer = printing::PlatformPrintingSystem().Submit(
                QStringLiteral("Laser"), {.pdf = large, .title = "Large", .media = "A4"});
        };
        if (told == QLatin1String("no answer")) {
            QVERIFY(Brief(submit, kJobHeldAtMost));
            QVERIFY(!answer.taken);
            QVERIFY(!answer.unconfirmed);
            QCOMPARE(QString::fromStdString(answer.reason), Reason(Mishap::ServerStopped, link.Address()));
            return;
        }
        submit();
        QCOMPARE(answer.taken, told == QLatin1String("taken"));
        QCOMPARE(answer.unconfirmed, told == QLatin1String("unconfirmed"));
        const std::vector<PrintServer::Job> jobs = server.Jobs(kQueue);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(fs::file_size(server.Document(jobs[0].id)), size);
    }

    // A server set with its port is named with it.
    void aServerIsNamedAsItWasSet() {
        PreviewFolderGuard temp("jobs_named");
        const PrintServer restoresTheServer;
        const QString server = QStringLiteral("127.0.0.1:%1").arg(FreeLoopbackPort());
        PrintServer::PointAt(server.toStdString());
        const fs::path pdf = temp.Folder() / "sheet";
        WritePdf(pdf);
        const printing::JobAnswer answer = printing::PlatformPrintingSystem().Submit(
            QStringLiteral("Laser"), {.pdf = pdf, .title = "Sheet", .media = "A4"});
        QCOMPARE(QString::fromStdString(answer.reason),
                 QStringLiteral("The printing system at \"%1\" does not answer.").arg(server));
        QCOMPARE(QString::fromStdString(printing::PlatformPrintingSystem().NoAnswer()),
                 QStringLiteral("The printing system at \"%1\" does not answer.").arg(server));
    }

    // A printer the printing system lists without a queue (one found on the network) is given its queue
    // when a job finds none, and the job is sent again; a printer that has a queue is not given another,
    // one the printing system does not know is refused as before, and making a queue that takes too long
    // holds the job no longer than the README says.
    void aPrinterWithoutAQueueIsGivenOne_data() {
        QTest::addColumn<bool>("queueThere");
        QTest::addColumn<QString>("making"); // what making the queue does: "adds", "fails", "hangs"
        QTest::addColumn<int>("made");       // how often the queue was to be made
        QTest::addColumn<QString>("reason");
        QTest::newRow("a printer found on the network") << false << "adds" << 1 << QString();
        QTest::newRow("a printer with its queue") << true << "adds" << 0 << QString();
        QTest::newRow("a printer the printing system does not know")
            << false << "fails" << 1 << "The printer or class does not exist.";
        QTest::newRow("a queue that is not made in time")
            << false << "hangs" << 1 << "The printer \"Office\" does not answer.";
    }
    void aPrinterWithoutAQueueIsGivenOne() {
        QFETCH(bool, queueThere);
        QFETCH(QString, making);
        QFETCH(int, made);
        QFETCH(QString, reason);
        PreviewFolderGuard temp("jobs_found");
        PrintServer server;
        if (queueThere) {
            server.AddQueue("Office");
        }
        const fs::path pdf = temp.Folder() / "sheet";
        WritePdf(pdf);
        auto asked = std::make_shared<std::atomic<int>>(0);
        auto ended = std::make_shared<std::atomic<bool>>(false);
        const printing::QueueMaker makeQueue = [&server, making, asked,
                                                ended](const std::string& queue,
                                                       std::chrono::steady_clock::time_point by) {
            ++*asked;
            if (queue != "Office") {
                return false;
            }
            if (making == QLatin1String("hangs")) {
                std::this_thread::sleep_until(by + std::chrono::seconds(2));
                *ended = true;
                return false;
            }
            if (making == QLatin1String("adds")) {
                server.AddQueue(queue);
                server.Pause(queue);
            }
            return making == QLatin1String("adds");
        };
        printing::JobAnswer answer;
        QVERIFY(Brief(
            [&] {
                answer = printing::SubmitToCups(QStringLiteral("Office"),
                                                {.pdf = pdf, .title = "Sheet", .media = "A4"}, makeQueue);
            },
            kNewQueueJobHeldAtMost));
        QCOMPARE(asked->load(), made);
        if (reason.isEmpty()) {
            QVERIFY2(answer.taken, answer.reason.c_str());
            const std::vector<PrintServer::Job> jobs = server.Jobs("Office");
            QCOMPARE(jobs.size(), std::size_t{1});
            QCOMPARE(jobs[0].id, answer.jobId);
        } else {
            QVERIFY(!answer.taken);
            QCOMPARE(QString::fromStdString(answer.reason), reason);
        }
        if (making == QLatin1String("hangs")) {
            QTRY_VERIFY_WITH_TIMEOUT(ended->load(), 10000); // a queue being made outlives no test
        }
    }

    // A job to a printer found on the network whose queue an earlier job gave up on, while that queue is
    // still being made, waits for that making rather than starting another, and prints once it is done.
    void aQueueStillBeingMadeIsWaitedForNotMadeAgain() {
        PreviewFolderGuard temp("jobs_making");
        PrintServer server;
        const fs::path pdf = temp.Folder() / "sheet";
        WritePdf(pdf);
        auto asked = std::make_shared<std::atomic<int>>(0);
        std::promise<void> answers;
        const std::shared_future<void> printerAnswers = answers.get_future().share();
        const printing::QueueMaker makeQueue = [&server, asked,
                                                printerAnswers](const std::string& queue,
                                                                std::chrono::steady_clock::time_point) {
            ++*asked;
            printerAnswers.wait();
            server.AddQueue(queue);
            server.Pause(queue);
            return true;
        };
        const auto print = [&] {
            return printing::SubmitToCups(QStringLiteral("Office"),
                                          {.pdf = pdf, .title = "Sheet", .media = "A4"}, makeQueue);
        };
        const printing::JobAnswer gaveUp = print();
        QVERIFY(!gaveUp.taken);
        QCOMPARE(QString::fromStdString(gaveUp.reason),
                 QStringLiteral("The printer \"Office\" does not answer."));
        std::future<printing::JobAnswer> again = std::async(std::launch::async, print);
        QTest::qWait(500); // it finds no queue, and waits for the one being made
        answers.set_value();
        const printing::JobAnswer printed = again.get();
        QVERIFY2(printed.taken, printed.reason.c_str());
        QCOMPARE(asked->load(), 1);
        QCOMPARE(server.Jobs("Office").size(), std::size_t{1});
    }

    // A print server that takes connections and never answers holds nothing for long: the run starts on
    // the PDF file and says why, the list and a printer's device come back without the server, and the end
    // of the run does not wait for it; the questions asked in the background end too. Its answer, once it
    // comes, fills the list.
    void aServerThatDoesNotAnswerHoldsNothing() {
        PrintServer server;
        server.AddQueue(kQueue);
        server.Freeze();
        const std::string noAnswer = Reason(Mishap::ServerStopped, server.Address()).toStdString();
        QVERIFY(Brief([] { printing::Printer gone; }));
        printing::Printer printer;
        QStringList names;
        QVERIFY(Brief([&] { names = printer.DeviceNames(); }));
        QCOMPARE(names, QStringList{printing::Printer::kPdfFile});
        QCOMPARE(printer.DeviceName(), printing::Printer::kPdfFile);
        QCOMPARE(printer.Unanswered(), noAnswer);
        QVERIFY(Brief([&] { names = printer.RefreshDeviceNames(); }));
        QCOMPARE(names, QStringList{printing::Printer::kPdfFile});
        bool selected = true;
        QVERIFY(Brief([&] { selected = printer.Select(QStringLiteral("Laser")); }));
        QVERIFY(!selected);
        QCOMPARE(printer.DeviceName(), printing::Printer::kPdfFile);
        QCOMPARE(printer.Unanswered(), noAnswer);
        QVERIFY(Brief([&] { printer.AwaitPrintingSystem(); })); // as the program does at its end

        server.Thaw();
        QTRY_VERIFY_WITH_TIMEOUT(printer.RefreshDeviceNames().contains(QStringLiteral("Laser")), 30000);
        QCOMPARE(printer.Unanswered(), std::string());
        QVERIFY(printer.Select(QStringLiteral("Laser")));
    }

    // A job the printing system does not take fails the document with the printer and the reason; the
    // printer goes on with the next document.
    void aRefusedJobFailsTheDocumentWithTheReason_data() {
        QTest::addColumn<Mishap>("mishap");
        QTest::newRow("a queue that rejects jobs") << Mishap::Rejecting;
        QTest::newRow("a printer removed after it was listed") << Mishap::Removed;
        QTest::newRow("no print server running") << Mishap::ServerStopped;
        QTest::newRow("a print server stopped where it is") << Mishap::ServerFrozen;
        QTest::newRow("a print server that takes the job and says nothing") << Mishap::AnswerLost;
    }
    void aRefusedJobFailsTheDocumentWithTheReason() {
        QFETCH(Mishap, mishap);
        PreviewFolderGuard temp("jobs_refused");
        PrintServer server;
        server.AddQueue(kQueue);
        printing::Printer printer;
        QVERIFY(printer.Select(QStringLiteral("Laser")));
        const std::unique_ptr<SlowLink> link = Befall(server, mishap);
        printer.NameDocument(SheetName(temp));
        QString told;
        QVERIFY(Brief([&] {
            try {
                PrintTwoPages(printer);
            } catch (const printing::PrintFailure& failure) {
                told = QString::fromUtf8(failure.what());
            }
        }));
        QCOMPARE(told, Told(mishap, AddressOf(server, link)));
        QVERIFY(FilesIn(temp.Folder()).empty());
        if (mishap == Mishap::Rejecting) {
            server.Accept(kQueue);
            PrintTwoPages(printer);
            QCOMPARE(server.Jobs(kQueue).size(), std::size_t{1});
        }
    }

    void aTemporaryFolderThatCannotHoldTheDocumentIsNamed() {
        PreviewFolderGuard temp("jobs_folder");
        PrintServer server;
        server.AddQueue(kQueue);
        printing::Printer printer;
        QVERIFY(printer.Select(QStringLiteral("Laser")));
        const fs::path gone = temp.Folder() / "gone";
        qputenv("TEMP", QByteArray::fromStdString(gone.string()));
        printer.NameDocument(SheetName(temp));
        QString told;
        try {
            printer.BeginDocument();
        } catch (const printing::PrintFailure& failure) {
            told = QString::fromUtf8(failure.what());
        }
        QCOMPARE(told, QStringLiteral("The document for the printer \"Laser\" could not be written into the "
                                      "temporary folder \"%1\": No such file or directory.")
                           .arg(QString::fromStdString(gone.string())));
        QVERIFY(server.Jobs(kQueue).empty());
    }
};

int main(int argc, char** argv) {
    FoundPrinters::ReserveBus(); // before anything asks for printers
    QApplication app(argc, argv);
    PrinterJobTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PrinterJobTest.moc"

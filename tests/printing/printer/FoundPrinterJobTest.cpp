// A printer found on the network, announced by an avahi-daemon of the test's own, against a CUPS server of the
// test's own. Where the daemon cannot run (as a normal user, or beside the machine's own), the case is skipped
// and ctest lists the program as skipped.
#include "JobChecks.h"
#include "PreviewStandIn.h"
#include "tests/fixtures/PrintServer.h"
#include "tests/fixtures/PrintServerFoundPrinters.h"

#include "printing/printclass/PrintFailure.h"
#include "printing/printer/Printer.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QtTest>

using namespace selvane;
using namespace selvane::testing;

class FoundPrinterJobTest : public QObject {
    Q_OBJECT

private slots:
    // A printer found on the network, which the printing system lists before it has a queue, prints as
    // `lp` prints on it: the job finds no queue, the printing system makes one, and the job goes again.
    void aPrinterFoundOnTheNetworkPrints() {
        const FoundPrinters office({"Office"});
        if (!office.Unavailable().empty()) {
            QSKIP(office.Unavailable().c_str());
        }
        PreviewFolderGuard temp("jobs_found_printer");
        PrintServer server;
        QTRY_VERIFY_WITH_TIMEOUT(QPrinterInfo::availablePrinterNames().contains(QStringLiteral("Office")),
                                 20000);
        printing::Printer printer;
        QVERIFY(printer.Select(QStringLiteral("Office")));
        printer.NameDocument(SheetName(temp));
        QString told;
        QVERIFY(Brief(
            [&] {
                try {
                    PrintTwoPages(printer);
                } catch (const printing::PrintFailure& failure) {
                    told = QString::fromUtf8(failure.what());
                }
            },
            kNewQueueJobHeldAtMost));
        QCOMPARE(told, QString());
        const std::vector<PrintServer::Job> jobs = server.Jobs("Office");
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(jobs[0].title, std::string("Tower A Performance Data Sheet FCU-07"));
    }

};

int main(int argc, char** argv) {
    FoundPrinters::ReserveBus(); // before anything asks for printers
    QApplication app(argc, argv);
    FoundPrinterJobTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FoundPrinterJobTest.moc"

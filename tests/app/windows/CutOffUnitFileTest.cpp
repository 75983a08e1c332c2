// A unit file that ends in a cut-off record, read by every window that reads a project's units: each tells
// the engineer the same text, "... ends with an incomplete record ...; only its complete records were read",
// and with the same icon, the warning icon.

#include "tests/app/windows/ProgramWindowsFixture.h"

#include "accessories/container/window/frmContainer.h"
#include "accessories/controls/window/frmControls.h"
#include "reports/windows/frmExport.h"
#include "reports/windows/frmSelectUnits.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <memory>

using namespace selvane;

namespace {

// Each row builds a fresh program on the project "Tower", stores two whole unit records followed
// by 100 stray bytes, opens one window or report, then searches the message boxes recorded since
// for this fragment. At least one message must hold it, and each that does must also name the file
// and the byte count and carry the warning icon. The row's name alone picks the branch that runs,
// so a name without a branch opens nothing and fails at the last check.
constexpr char kDamageText[] = "only its complete records were read";

// The two stored units differ only in their tag; the rest is one fixed, fully filled unit.
engine::UnitRecord StoredUnit(const std::string& tag) {
    engine::UnitRecord unit;
    unit.unitTag = tag;
    unit.series = "QBRA";
    unit.range = "CB";
    unit.Type = "Std";
    unit.CoilType = "CC";
    unit.rows = 3;
    unit.FPI = 12;
    unit.model = "10";
    unit.noman = "QBRA-CB10";
    unit.qty = 2;
    unit.Hand = "Left";
    unit.UnitMLP = "1000";
    unit.OptMLP = "0";
    unit.SQMlp = "0";
    unit.ps = "220V/1P/50 Hz.";
    unit.Speed = "High";
    unit.Units = "Imperial";
    // This list and the one for CW are filled by position, so the order of the values matters.
    unit.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    unit.CW = {80, 67, 57, 56, 12000, 9000, "LWT", 45, 55, 2.4, 10};
    unit.Selected = true;
    return unit;
}

// Picks "PDF file" in the printer set-up and prints, as the engineer does.
class PrintToFile : public QObject {
public:
    // The set-up window is driven from a timer because timers keep firing in a modal window's own
    // event loop, while the call that opened it is still waiting.
    PrintToFile() {
        connect(&timer_, &QTimer::timeout, this, [] {
            QWidget* modal = QApplication::activeModalWidget();
            // With no modal window, or a different one, this tick does nothing and the next one
            // looks again.
            if (modal == nullptr || modal->objectName() != QLatin1String("frmPrinterSetUp")) {
                return;
            }
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF file")));
            // Queued, so the click runs from the event loop once this slot has returned, and
            // whatever printing opens does not run inside the slot.
            QMetaObject::invokeMethod(modal->findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), "click",
                                      Qt::QueuedConnection);
        });
        timer_.start(5);
    }

private:
    QTimer timer_;
};

} // namespace

class CutOffUnitFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareProgramWindowsTest();
        QVERIFY(pages_.isValid());
        // Set once for the whole process, before the first row builds its program.
        qputenv("TEMP", pages_.path().toUtf8());
    }

    void toldWithTheWarningIcon_data() {
        QTest::addColumn<QString>("place");
        for (const char* place :
             {"explorer", "report chooser", "order form", "price summary", "price break-up",
              "schedule export", "project print", "controls window", "containerisation window"}) {
            QTest::newRow(place) << QString::fromLatin1(place);
        }
    }

    void toldWithTheWarningIcon() {
        QFETCH(QString, place);
        ProgramWindowsFixture program;
        AppState& state = program.State();
        QWidget& main = program.Main();
        const engine::ProjectFiles files = program.Program().Files(ProgramWindowsFixture::kProject);
        engine::WriteRecord(engine::UnitsFile(files), 1, StoredUnit("FCU-1"));
        engine::WriteRecord(engine::UnitsFile(files), 2, StoredUnit("FCU-2"));
        {
            // Append mode puts the bytes behind the second record, and the closing brace flushes
            // and closes the file before any window reads it.
            std::ofstream tail(files.UnitsPath(), std::ios::binary | std::ios::app);
            tail << std::string(100, 'x'); // a record cut off as it was being written
        }
        // Drops whatever was recorded during the set-up, so that only messages from the step below
        // count.
        program.Answers().Clear();

        // Declared after the fixture, so the dialog is destroyed before the main window that is
        // its parent.
        std::unique_ptr<QDialog> dialog;
        if (place == QLatin1String("explorer")) {
            program.Program().Click(
                {QString::fromLatin1(ProgramWindowsFixture::kProject), QStringLiteral("Units Selection")});
        } else if (place == QLatin1String("report chooser")) {
            // ReportName is set before the window is built. Nothing is clicked in this row, so
            // building the window must itself bring the message.
            state.ReportName = "PriceForm";
            dialog = std::make_unique<reports::frmSelectUnits>(state, &main);
        } else if (place == QLatin1String("order form")) {
            state.ReportName = "OrderForm";
            dialog = std::make_unique<reports::frmSelectUnits>(state, &main);
            program.Answers().Clear(); // the list's own message is the report chooser's row
            dialog->findChild<QLineEdit*>(QStringLiteral("txtMultiplier"))->setText(QStringLiteral("0.85"));
            dialog->findChild<QAbstractButton*>(QStringLiteral("cmdExport"))->click();
        } else if (place == QLatin1String("price summary")) {
            state.Windows.WriteProjectReport(main, ProjectReport::PriceForm);
        } else if (place == QLatin1String("price break-up")) {
            state.Windows.WriteProjectReport(main, ProjectReport::PriceBreakUpME);
        } else if (place == QLatin1String("schedule export")) {
            dialog = std::make_unique<reports::frmExport>(state, &main);
            dialog->findChild<QCheckBox*>(QStringLiteral("chkIdent"))->setChecked(true);
            dialog->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click();
        } else if (place == QLatin1String("project print")) {
            // Must exist before the set-up window opens; its timer stops when this branch ends.
            PrintToFile printing;
            state.PrintMode = "Project";
            state.Windows.ShowPrinterSetUp(main, {ProgramWindowsFixture::kProject, {}});
        } else if (place == QLatin1String("controls window")) {
            state.Windows.ShowControls(main);
            auto* controls = main.findChild<accessories::frmControls*>();
            QVERIFY(controls != nullptr);
            controls->findChild<QAbstractButton*>(QStringLiteral("Command2"))->click(); // Select
        } else if (place == QLatin1String("containerisation window")) {
            QVERIFY(accessories::frmContainer::Open(state, main) != nullptr);
        }

        QStringList told;
        for (const ModalAnswerer::Seen& message : program.Answers().seen) {
            if (message.text.contains(QLatin1String(kDamageText))) {
                // The number is the length of the tail written above: 100 characters, so "(100
                // bytes)".
                QVERIFY2(
                    message.text.contains(QStringLiteral("\"Tower.fcu\" ends with an incomplete record (100 "
                                                         "bytes)")),
                    qPrintable(message.text));
                QVERIFY2(message.icon == QMessageBox::Warning,
                         qPrintable(QStringLiteral("icon %1: %2").arg(message.icon).arg(message.text)));
                told << message.text;
            }
        }
        // Without this check a row that showed no such message would pass, as the loop would have
        // tested nothing. On failure it prints every recorded text.
        QVERIFY2(!told.isEmpty(), qPrintable(program.Answers().Texts().join(" | ")));
    }

private:
    // The folder outlives all rows and is removed together with the test object.
    QTemporaryDir pages_;
};

QTEST_MAIN(CutOffUnitFileTest)
#include "CutOffUnitFileTest.moc"

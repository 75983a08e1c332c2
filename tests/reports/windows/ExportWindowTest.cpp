// "Export Data" on a temporary program folder: the ticks it opens with, the choices it refuses with their
// messages, and the schedule sheet its Export writes.

#include "session/AppState.h"
#include "reports/windows/frmExport.h"
#include "tests/fixtures/ModalAnswerer.h"
#include "tests/fixtures/WindowFit.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <filesystem>

using selvane::AppState;
using selvane::reports::frmExport;

namespace {

namespace fs = std::filesystem;

// Ticks the first `count` items of a list and clears the others.
void TickFirst(QListWidget* list, int count) {
    // A count of 0 clears the whole list, and one at or above the list's length ticks all of it.
    for (int k = 0; k < list->count(); ++k) {
        list->item(k)->setCheckState(k < count ? Qt::Checked : Qt::Unchecked);
    }
}

// The texts come in list order, so a comparison with the result also checks the order of the
// items.
QStringList Ticked(const QListWidget* list) {
    QStringList ticked;
    for (int k = 0; k < list->count(); ++k) {
        if (list->item(k)->checkState() == Qt::Checked) {
            ticked << list->item(k)->text();
        }
    }
    return ticked;
}

} // namespace

// Each test opens its own frmExport on the shared state. Choice() gives the window's current
// choice, and the Reports folder shows whether anything was written.
class ExportWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;

    fs::path Reports() const { return state_.ProgramFolder / "Reports"; }

private slots:
    void init() {
        QVERIFY(folder_.isValid());
        // Removes the temporary folder with any Reports left by the last test. It has to be made
        // again before the pictures are copied, as copy_file creates no folders and throws if the
        // target exists.
        fs::remove_all(fs::path(folder_.path().toStdString()));
        state_.ProgramFolder = folder_.path().toStdString();
        fs::create_directories(state_.ProgramFolder / "projects");
        for (const char* picture : {"RuviDIR.uro", "nc.bmp"}) {
            fs::copy_file(fs::path(SELVANE_SOURCE_DIR "/data/Pictures") / picture,
                          state_.ProgramFolder / picture);
        }
        state_.ProjectName = "Tower A";
    }

    void opensWithTheDefaultTicks() {
        frmExport window(state_);
        QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(window.isModal());
        QCOMPARE(window.findChild<QLabel*>("Label1")->text(), QString("Export Data"));
        const auto* specified = window.findChild<QListWidget*>("lstSpecified");
        const auto* proposed = window.findChild<QListWidget*>("lstProposed");
        QCOMPARE(specified->count(), 12);
        QCOMPARE(proposed->count(), 16);
        // The blank at the end belongs to the item's text.
        QCOMPARE(proposed->item(14)->text(), QString("Dimensions "));
        QCOMPARE(Ticked(specified),
                 QStringList({"ESP", "Air Flow Rate", "Total Duty", "Entering Dry Bulb", "Entering Wet Bulb",
                              "Entering Water Temp.", "Leaving Water Temp.", "Water Flow Rate"}));
        QCOMPARE(Ticked(proposed).size(), 11);
        QVERIFY(!Ticked(proposed).contains("Water Pressure Drop"));
        auto* identification = window.findChild<QCheckBox*>("chkIdent");
        QVERIFY(!identification->isChecked());
        // The 8 specified and 11 proposed ticks make 19; the other 4 columns are there whatever is
        // ticked. The identification box adds one more, giving the 24 below.
        QCOMPARE(window.Choice().Columns(), 23);
        identification->setChecked(true);
        QCOMPARE(window.Choice().Columns(), 24);
    }

    // Every text shows whole, and the title reads on its banner.
    void everyTextShowsWhole() {
        frmExport window(state_);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const selvane::testing::WindowFitCheck check = selvane::testing::CheckWindowFit(window);
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join("\n")));
        // These names prove that the check looked at the texts, so an empty list of faults means
        // something.
        for (const char* name : {"Label1", "Frame3", "Frame2", "chkIdent", "Label32", "Label3"}) {
            QVERIFY2(check.checked.contains(QString::fromLatin1(name)), name);
        }
    }

    void exportChecksTheChoice_data() {
        QTest::addColumn<bool>("identification");
        QTest::addColumn<int>("specified");
        QTest::addColumn<int>("proposed");
        QTest::addColumn<QString>("refusal");
        // The limit is inclusive: 4 fixed columns, 1 for identification, 12 specified and 8
        // proposed make exactly 25 and are accepted. One more proposed item in the next row makes
        // 26 and is refused.
        QTest::newRow("TwentyFiveColumns") << true << 12 << 8 << QString();
        QTest::newRow("TwentySixColumns")
            << true << 12 << 9
            << QString(
                   "Number of feilds Selected are above the limit of 25 feilds, plese reselect to continue");
        // With 16 proposed items this makes only 20 columns, so the refusal comes from the empty
        // specified list and not from the limit. The next row shows that an empty proposed list is
        // accepted.
        QTest::newRow("NoSpecifiedItem")
            << false << 0 << 16 << QString("Please select atleast one option from Specified List");
        QTest::newRow("NoProposedItem") << false << 1 << 0 << QString();
    }

    void exportChecksTheChoice() {
        QFETCH(bool, identification);
        QFETCH(int, specified);
        QFETCH(int, proposed);
        QFETCH(QString, refusal);
        ModalAnswerer answerer;
        frmExport window(state_);
        // Shown first, so that its visibility after the click tells whether Export closed it or
        // left it open.
        window.show();
        window.findChild<QCheckBox*>("chkIdent")->setChecked(identification);
        TickFirst(window.findChild<QListWidget*>("lstSpecified"), specified);
        TickFirst(window.findChild<QListWidget*>("lstProposed"), proposed);
        window.findChild<QToolButton*>("Command2")->click();
        if (refusal.isEmpty()) {
            QCOMPARE(answerer.seen.size(), 0);
            QCOMPARE(window.result(), int(QDialog::Accepted));
            QVERIFY(!window.isVisible());
            QVERIFY(fs::exists(Reports() / "Tower A Schedule Sheet.xlsx"));
        } else {
            // The texts are compared before front() is used; with no message the test ends here.
            QCOMPARE(answerer.Texts(), QStringList({refusal}));
            QCOMPARE(answerer.seen.front().icon, QMessageBox::Information);
            QVERIFY(window.isVisible());
            // After a refusal the window stays open with the ticks as they were, so the user can
            // correct the choice. Nothing has been written, not even the folder.
            QCOMPARE(Ticked(window.findChild<QListWidget*>("lstSpecified")).size(), specified);
            QVERIFY(!fs::exists(Reports()));
        }
    }

    void closeWritesNothingAndReopeningRestoresTheDefaults() {
        {
            frmExport window(state_);
            window.show();
            // The choice now has 17 columns: 4 fixed, 1 specified, 11 proposed and the
            // identification set next. The 23 expected from the second window could not come from
            // a remembered choice.
            TickFirst(window.findChild<QListWidget*>("lstSpecified"), 1);
            window.findChild<QCheckBox*>("chkIdent")->setChecked(true);
            window.findChild<QToolButton*>("cmdClose")->click();
            QCOMPARE(window.result(), int(QDialog::Rejected));
        }
        QVERIFY(!fs::exists(Reports()));
        // A new window is made after the first one is destroyed, on the same state, so a choice
        // kept in that state would be found here.
        frmExport again(state_);
        QCOMPARE(again.Choice().Columns(), 23);
    }
};

// Supplies main() with the QApplication that the windows of these tests need.
QTEST_MAIN(ExportWindowTest)
#include "ExportWindowTest.moc"

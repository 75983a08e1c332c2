// Add New and Execute up to the input check: the questions, the check's messages and corrections through the
// window, the unit it fills, and the mended cases.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/checklist/CheckListBox.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QLocale>
#include <QRadioButton>

#include <locale>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Drives the unit window through Add New and Execute and checks what comes back in three places:
// the message texts, the boxes and the window's unit. Each test builds its own bed, opens a window
// on chosen defaults, puts text into boxes and runs Execute, so no window state passes between
// tests. Answers to questions are queued in the bed before Execute asks them. The bed is declared
// before the window, so the window is destroyed first. Where a test needs to see that the check
// stopped, it puts a recognisable unit or row count in place beforehand.
class UnitWindowExecuteTest : public QObject {
    Q_OBJECT

private slots:
    void missingValuesAnsweredNoStopsExecute();
    void notApplicableDefaultsAreNamedOnce();
    // Qt Test pairs this slot with the test by its _data suffix and runs the test once for each
    // row.
    void checkMessagesAndCorrections_data();
    void checkMessagesAndCorrections();
    void passedCheckFillsTheWindowsUnit();
    void addNewClearsTheUnitPrice();
    void addNewStartsFromTheDefaultsTicks();
    void quantityBeyondTheIntegerRange();
    void pointUnderACommaLocale();
};

namespace {

// Replaces the whole text without key events, so text that typing would not produce, such as "abc"
// in the air flow, can reach Execute.
void Type(QWidget* window, const char* box, const QString& text) {
    Find<QLineEdit>(window, box)->setText(text);
}

// A stored QBRA unit that the window shows before Add New: what a check that fails leaves in the window's
// unit.
engine::UnitRecord ShownBefore() {
    engine::UnitRecord unit;
    unit.unitTag = "BEFORE";
    unit.series = "QBRA";
    unit.range = "VC";
    unit.model = "05";
    return unit;
}

} // namespace

void UnitWindowExecuteTest::missingValuesAnsweredNoStopsExecute() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    Type(window.get(), "txtLDB", "");
    // Text that is not a number counts as not provided, just like the emptied box. The message
    // names AFR first although the leaving dry bulb was cleared first, so its order is not that of
    // the edits.
    Type(window.get(), "txtAFR", "abc");
    // Five rows serve as a marker: an Execute that passes its check leaves three, as
    // passedCheckFillsTheWindowsUnit shows, so five afterwards means the grid was not touched.
    Find<QTableWidget>(window.get(), "fgModel")->setRowCount(5);
    bed.messages.answers = {false};
    // A copy, not a reference: the comparison at the end would otherwise hold the unit against
    // itself.
    const engine::UnitRecord before = window->Unit();
    window->Execute();
    QCOMPARE(bed.messages.Texts(),
             QStringList{"AFR, Leaving DB, values [for specified] are not provided.\r\nDo you "
                         "want to proceed anyway?"});
    QCOMPARE(bed.messages.shown[0].buttons, WindowMessage::Buttons::YesNo);
    QCOMPARE(Find<QTableWidget>(window.get(), "fgModel")->rowCount(), 5);
    QVERIFY(window->Unit() == before);
}

// A supply chosen while adding drops the option its lists lack: the next Execute that goes on names it
// once, under the supply (one stopped at the question of values left out names nothing yet).
void UnitWindowExecuteTest::notApplicableDefaultsAreNamedOnce() {
    engine::DefaultsRecord defaults = QbraImperialVc();
    defaults.range = "CB";
    defaults.ps = "220V/1P/60 Hz.";
    defaults.Opt[7] = true; // Opt8, "IP54 60 Hz."
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    QCOMPARE(Ticked(Find<CheckListBox>(w, "lstOption")), QStringList{"IP54 60 Hz."});
    // The supply changes from 60 Hz to 50 Hz, whose list lacks the ticked option. The notice waits
    // for Execute.
    Find<ChoiceBox>(w, "cboPS")->SetValue("220V/1P/50 Hz.");
    Type(w, "txtLDB", "");
    bed.messages.answers = {false};
    window->Execute();
    // The single message is the question about the empty leaving dry bulb, so the stopped run has
    // not used up the notice.
    QCOMPARE(bed.messages.Texts().size(), 1);
    Type(w, "txtLDB", "57");
    bed.messages.shown.clear();
    window->Execute();
    // The notice has to come first; later messages are left open. value(0) gives an empty string
    // when there is no message, so the test fails instead of reading past the end.
    QCOMPARE(bed.messages.Texts().value(0),
             QString("These settings are not applicable with the power supply 220V/1P/50 Hz.\r\n"
                     "Options :  IP54 60 Hz."));
    bed.messages.shown.clear();
    window->Execute();
    QVERIFY2(!bed.messages.Texts().join(" | ").contains("not applicable"),
             qPrintable(bed.messages.Texts().join(" | ")));
}

void UnitWindowExecuteTest::checkMessagesAndCorrections_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<bool>("passed");
    // Two spaces count as no tag, yet the box keeps them as typed.
    QTest::newRow("UnitTagMissing") << "txtUnitTag"
                                    << "  " << QStringList{"Please provide Unit Tag to proceed"} << "  "
                                    << false;
    // The dry bulb at its maximum passes; the defaults' wet bulb is then checked on the band of 100 °F.
    QTest::newRow("DryBulbAtItsMaximumBandsTheWetBulb")
        << "txtEDB"
        << "100"
        << QStringList{"Entering Wet Bulb Temp. for Cooling Coil is outside the limits : [ °F ]  79 - "
                       "87.1\r\n"
                       "Value at 50% Relative Humidity is move to the input box"}
        << "100" << false;
    // An empty pressure drop takes the upper end of its 0 - 25 limits without a message.
    QTest::newRow("PressureDropFilledWithItsMaximum") << "txtWPD"
                                                      << "" << QStringList{} << "25" << true;
    // Unlike the altitude below, a pressure drop beyond its limits is reported but neither
    // corrected nor a reason to stop.
    QTest::newRow("PressureDropAboveItsLimitStillPasses")
        << "txtWPD"
        << "30"
        << QStringList{"Water Pressure Drop for Cooling Coil is outside the limits : [ ft.wg ]  0 - 25"}
        << "30" << true;
    QTest::newRow("RangeVcEspIsSetToZero")
        << "txtESP"
        << "0.2" << QStringList{"For VC Range ESP is to be 0 in.wg"} << "0" << true;
    // One foot above the limit of 10000 stops the check, and the box keeps 10001.
    QTest::newRow("AltitudeAboveItsLimit")
        << "txtAlt"
        << "10001" << QStringList{"Altitude is outside the limits : [ Ft ]  0 - 10000"} << "10001" << false;
}

void UnitWindowExecuteTest::checkMessagesAndCorrections() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    QFETCH(QString, shownAfter);
    QFETCH(bool, passed);
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc(), ShownBefore());
    Type(window.get(), box.toUtf8().constData(), typed);
    window->Execute();
    QCOMPARE(bed.messages.Texts(), messages);
    QCOMPARE(window->findChild<QLineEdit*>(box)->text(), shownAfter);
    // The tag tells whether the unit was filled: it stays BEFORE when the check fails and is
    // replaced when it passes.
    QCOMPARE(window->Unit().unitTag == "BEFORE", !passed);
    if (box == "txtUnitTag") {
        // The focus is only demanded of a visible window.
        QVERIFY(Find<QLineEdit>(window.get(), "txtUnitTag")->hasFocus() || !window->isVisible());
    }
}

void UnitWindowExecuteTest::passedCheckFillsTheWindowsUnit() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(KrveInternationalCc());
    Type(window.get(), "txtUnitTag", "K-12345678901234");
    Type(window.get(), "txtQty", "4");
    Type(window.get(), "txtUnitLoc", "Hall");
    window->Execute();
    QVERIFY2(bed.messages.shown.empty(), qPrintable(bed.messages.Texts().join(" | ")));
    const engine::UnitRecord& unit = window->Unit();
    // The 16 characters typed are cut to the first 12 in the unit.
    QCOMPARE(unit.unitTag, std::string("K-1234567890"));
    // QCOMPARE wants the same type on both sides, hence the explicit std::int16_t.
    QCOMPARE(unit.qty, std::int16_t{4});
    QCOMPARE(unit.Loc, std::string("Hall"));
    QCOMPARE(unit.series, std::string("KRVE"));
    QCOMPARE(unit.range, std::string("CC"));
    QCOMPARE(unit.ps, std::string("220/240 50 Hz."));
    QCOMPARE(unit.Basis, std::string("TC"));
    // Nothing was typed for the conditions, so these values come from the defaults.
    QCOMPARE(unit.CW.EDB, 26.7);
    QCOMPARE(unit.CW.TotCap, 3.5);
    QCOMPARE(unit.CW.totcapopt, std::string("LWT"));
    QCOMPARE(unit.unit.Temp, std::string("°C"));
    QCOMPARE(unit.unit.esp, std::string("Pa"));
    QCOMPARE(unit.Units, std::string("International"));
    QCOMPARE(Find<QTableWidget>(window.get(), "fgModel")->rowCount(), 3); // the search comes later
}

void UnitWindowExecuteTest::addNewClearsTheUnitPrice() {
    UnitWindowTestBed bed;
    engine::UnitRecord shown = ShownBefore();
    shown.UnitMLP = "1234.5";
    shown.OptMLP = "100";
    shown.SQMlp = "SQ";
    bed.WriteProject("Tower", QbraImperialVc());
    auto window = bed.Showing("Tower", shown);
    // Shows that the price was loaded; without this, the zeros after Add New would prove nothing.
    QCOMPARE(window->Unit().UnitMLP, shown.UnitMLP);
    window->AddNew();
    // The cleared prices are the text "0", not empty strings, while the label goes blank.
    QCOMPARE(window->Unit().UnitMLP, std::string("0"));
    QCOMPARE(window->Unit().OptMLP, std::string("0"));
    QCOMPARE(window->Unit().SQMlp, std::string("0"));
    QCOMPARE(Find<QLabel>(window.get(), "lblMLPOption")->text(), QString());
}

// A unit shown before with a filter option: the new unit takes only the defaults' options.
void UnitWindowExecuteTest::addNewStartsFromTheDefaultsTicks() {
    engine::DefaultsRecord defaults = QbraImperialVc();
    defaults.Opt[0] = true;  // Extended Drain Pan
    defaults.Opt[12] = true; // not offered: named as not applicable
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    engine::UnitRecord shown = ShownBefore();
    shown.Opt = {};
    shown.Opt[3] = true; // 25mm Al filter of the unit shown
    auto window = bed.Showing("Tower", shown);
    // Opening and confirming the options brings the shown unit's flags into the list, so that tick
    // 3 is really there for Add New to remove.
    window->OpenOptions();
    window->ConfirmOptions();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    QVERIFY(options->IsChecked(3));
    window->AddNew();
    QVERIFY(options->IsChecked(0));
    QVERIFY(!options->IsChecked(3));
    QVERIFY(!window->Unit().Opt[3]);
    QVERIFY(window->Unit().Opt[0]);
    // A change of range reapplies the new unit's flags: only the defaults' flags can be missing.
    Find<ChoiceBox>(window.get(), "cboRange")->SetEntry(0);
    QVERIFY(!options->IsChecked(3));
    // A message may still name the defaults' own option 12; only the filter of the earlier unit
    // must not appear.
    window->Execute();
    QVERIFY2(!bed.messages.Texts().join(" | ").contains("Al Filter"),
             qPrintable(bed.messages.Texts().join(" | ")));
}

void UnitWindowExecuteTest::quantityBeyondTheIntegerRange() {
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc(), ShownBefore());
    // hasFocus() is true only in an active window, so the check below depends on this.
    Activate(window.get());
    // The quantity is a std::int16_t with a maximum of 32767; 40000 wrapped into it would be
    // -25536. It is refused as if no quantity were given, and the unit stays as it was.
    Type(window.get(), "txtQty", "40000");
    window->Execute();
    QCOMPARE(bed.messages.Texts(), QStringList{"Please enter unit quantity"});
    QVERIFY(Find<QLineEdit>(window.get(), "txtQty")->hasFocus());
    QCOMPARE(window->Unit().unitTag, std::string("BEFORE"));
}

void UnitWindowExecuteTest::pointUnderACommaLocale() {
    const QLocale qtBefore;
    // Qt's default locale and the C++ global locale are separate, so both are switched to the
    // decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet and deletes it, so there is no delete here. global()
    // returns the previous locale for restoring.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    UnitWindowTestBed bed;
    auto window = bed.Adding(QbraImperialVc());
    Activate(window.get());
    auto* dryBulb = Find<QLineEdit>(window.get(), "txtEDB");
    dryBulb->setFocus();
    dryBulb->setText("80");
    // The keypad comma must arrive as a point: "80" becomes "80.", and the 5 makes it "80.5".
    QKeyEvent keypadComma(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","));
    QApplication::sendEvent(dryBulb, &keypadComma);
    QTest::keyClick(dryBulb, Qt::Key_5);
    Type(window.get(), "txtLDB", "56.75");
    window->Execute();
    // Both locales are restored before the comparisons, because a failing QCOMPARE returns at once
    // and would leave the comma in force for whatever runs next.
    std::locale::global(before);
    QLocale::setDefault(qtBefore);
    QCOMPARE(dryBulb->text(), QString("80.5"));
    QCOMPARE(window->Unit().CW.EDB, 80.5);
    // Reading that stopped at the point would give 56 here.
    QCOMPARE(window->Unit().CW.ldb, 56.75);
}

QTEST_MAIN(UnitWindowExecuteTest)
#include "UnitWindowExecuteTest.moc"

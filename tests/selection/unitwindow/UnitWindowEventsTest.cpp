// The design-condition boxes: which change marks the inputs as changed, when leaving a box clears the
// candidates, the key filter (the altitude and quantity as typed, pasted and stored), the wet-bulb band and
// the KRVE ESP.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "selection/unitwindow/ChoiceBox.h"
#include "tests/fixtures/KeyboardTyping.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QRadioButton>

#include <functional>
#include <map>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;
using selvane::testing::TypeOnKeyboard;

class UnitWindowEventsTest : public QObject {
    Q_OBJECT

private slots:
    void changeMarksTheInputs_data();
    void changeMarksTheInputs();
    void leavingABoxClearsTheCandidatesWhileInputsChanged();
    void keys_data();
    void keys();
    void pastes_data();
    void pastes();
    void boxesStoreWhatTheyShow_data();
    void boxesStoreWhatTheyShow();
    void wetBulbBandFollowsDryBulbAndAltitude();
    void emptyOrLetteredBoxesKeepTheBand();
    void krveEspIsSetToZero_data();
    void krveEspIsSetToZero();
};

namespace {

std::unique_ptr<frmFCUSelect> Adding(UnitWindowTestBed& bed, const engine::DefaultsRecord& defaults) {
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    Activate(window.get());
    Find<QTabWidget>(window.get(), "sstFCU")->setCurrentIndex(1);
    window->AddNew();
    return window;
}

// QBRA "CB" defaults in International units whose search offers candidates, at 24/17 °C: a wet bulb inside
// the band of its dry bulb from 0 to 3000 m.
engine::DefaultsRecord QbraCeilingInternational() {
    engine::DefaultsRecord d = International(WideBand(QbraImperialVc()));
    d.range = "CB";
    d.CW.EDB = 24;
    d.CW.EWB = 17;
    return d;
}

// The engineer clicks into the box, empties it (select all, backspace), types `keys`, has an input method
// commit each of `committed` and pastes `pasted` from the clipboard at the cursor (nothing when empty).
void EnterByHand(QLineEdit* box, const QString& keys, const QStringList& committed, const QString& pasted) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    TypeOnKeyboard(box, keys);
    for (const QString& commit : committed) {
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(box, &event);
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
}

// Moves the focus into a box and out of it again, as the engineer tabbing through it.
void TabThrough(QWidget* window, const char* box) {
    Find<QWidget>(window, box)->setFocus(Qt::TabFocusReason);
    Find<QWidget>(window, "txtUnitTag")->setFocus(Qt::TabFocusReason);
}

} // namespace

void UnitWindowEventsTest::changeMarksTheInputs_data() {
    QTest::addColumn<QString>("box");
    // The basis or water side the defaults choose: "" keeps those of the fixture (air flow, leaving water).
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("marked");
    // Every box is stored with the unit or bounds its search, whatever the basis and water sides.
    const auto row = [](const char* name, const char* box, const char* chosen, bool adding, bool marked) {
        QTest::newRow(name) << box << chosen << adding << marked;
    };
    row("AirFlowOnItsBasis", "txtAFR", "", true, true);
    row("AirFlowOnTheTotalDutyBasis", "txtAFR", "TC", true, true);
    row("AirFlowInBrowseMode", "txtAFR", "", false, false);
    row("TotalDutyOnItsBasis", "txtTotCap", "TC", true, true);
    row("TotalDutyOnTheAirFlowBasis", "txtTotCap", "", true, true);
    row("SensibleDutyOnTheTotalDutyBasis", "txtSenCap", "TC", true, true);
    row("SensibleDutyOnItsBasis", "txtSenCap", "SC", true, true);
    row("LeavingWaterOnItsSide", "txtLWT", "", true, true);
    row("LeavingWaterOnTheWaterFlowSide", "txtLWT", "WFR", true, true);
    row("WaterFlowOnItsSide", "txtWFR", "WFR", true, true);
    row("WaterFlowOnTheLeavingWaterSide", "txtWFR", "", true, true);
    row("HeatingWaterFlowOnItsSide", "txtHWFR", "HWFR", true, true);
    row("HeatingWaterFlowOnTheLeavingWaterSide", "txtHWFR", "", true, true);
    row("DryBulb", "txtEDB", "", true, true);
    row("WetBulb", "txtEWB", "", true, true);
    row("Altitude", "txtAlt", "", true, true);
    row("AltitudeInBrowseMode", "txtAlt", "", false, false);
    row("Esp", "txtESP", "", true, true);
    row("EnteringWater", "txtEWT", "", true, true);
    row("PressureDrop", "txtWPD", "", true, true);
    row("LeavingDryBulb", "txtLDB", "", true, true);
    row("LeavingWetBulb", "txtLWB", "", true, true);
    row("ToleranceBelow", "txtTol1", "", true, true);
    row("ToleranceAbove", "txtTol2", "", true, true);
    row("ToleranceInBrowseMode", "txtTol2", "", false, false);
    row("HeatingDryBulb", "txtHEDB", "", true, true);
    row("HeatingLeavingWater", "txtHLWT", "", true, true);
    row("HeatingPressureDrop", "txtHWPD", "", true, true);
}

void UnitWindowEventsTest::changeMarksTheInputs() {
    QFETCH(QString, box);
    QFETCH(QString, chosen);
    QFETCH(bool, adding);
    QFETCH(bool, marked);
    engine::DefaultsRecord defaults = QbraImperialVc();
    if (chosen == "TC" || chosen == "SC") {
        defaults.Basis = chosen.toStdString();
    } else if (chosen == "WFR") {
        defaults.CW.totcapopt = "WFR";
    } else if (chosen == "HWFR") {
        defaults.HW.totcapopt = "WFR";
    }
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    if (adding) {
        window->AddNew();
    }
    QVERIFY(!window->InputsChanged());
    window->findChild<QLineEdit*>(box)->setText("71");
    QCOMPARE(window->InputsChanged(), marked);
}

void UnitWindowEventsTest::leavingABoxClearsTheCandidatesWhileInputsChanged() {
    UnitWindowTestBed bed;
    auto window = Adding(bed, WideBand(QbraImperialVc()));
    auto* grid = Find<QTableWidget>(window.get(), "fgModel");
    window->Execute();
    QVERIFY2(!GridText(window.get(), 2, 1).trimmed().isEmpty(), "the search listed no candidate");
    const int listed = grid->rowCount();
    for (const char* box :
         {"txtAFR", "txtEDB", "txtEWB", "txtAlt", "txtESP", "txtLWT", "cboSpeed", "cboCoil"}) {
        TabThrough(window.get(), box);
        QVERIFY2(!GridText(window.get(), 2, 1).trimmed().isEmpty(), box); // nothing changed yet
    }

    // A change marks the inputs; Execute lists again but leaves the mark, so leaving any box afterwards
    // clears the new candidates as well, until a pick or Update.
    Find<QLineEdit>(window.get(), "txtEWT")->setText("44");
    TabThrough(window.get(), "txtAFR");
    QCOMPARE(GridText(window.get(), 2, 1), QString());
    QCOMPARE(grid->rowCount(), listed);
    window->Execute();
    QVERIFY(window->InputsChanged());
    QVERIFY(!GridText(window.get(), 2, 1).trimmed().isEmpty());
    TabThrough(window.get(), "txtESP");
    QCOMPARE(GridText(window.get(), 2, 1), QString());
}

void UnitWindowEventsTest::keys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("typed");
    QTest::newRow("QuantitySwallowsTheFullStop") << "txtQty" << int(Qt::Key_Period) << false << "1";
    QTest::newRow("QuantitySwallowsTheKeypadPoint") << "txtQty" << int(Qt::Key_Period) << true << "1";
    QTest::newRow("AirFlowTakesTheFullStop") << "txtAFR" << int(Qt::Key_Period) << false << "400.";
    QTest::newRow("AirFlowSwallowsLetters") << "txtAFR" << int(Qt::Key_A) << false << "400";
    QTest::newRow("AirFlowSwallowsTheMinus") << "txtAFR" << int(Qt::Key_Minus) << false << "400";
    QTest::newRow("AltitudeSwallowsLetters") << "txtAlt" << int(Qt::Key_A) << false << "0";
    QTest::newRow("ToleranceSwallowsTheFullStop") << "txtTol1" << int(Qt::Key_Period) << false << "10";
    QTest::newRow("ToleranceSwallowsTheKeypadPoint") << "txtTol2" << int(Qt::Key_Period) << true << "15";
    QTest::newRow("HeatingLeavingWaterSwallowsLetters") << "txtHLWT" << int(Qt::Key_A) << false << "160";
    QTest::newRow("HeatingWaterFlowSwallowsASecondPoint")
        << "txtHWFR" << int(Qt::Key_Period) << false << "1.2";
    QTest::newRow("KeypadCommaTypesThePoint") << "txtEDB" << int(Qt::Key_Comma) << true << "80.";
}

void UnitWindowEventsTest::keys() {
    QFETCH(QString, box);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(QString, typed);
    UnitWindowTestBed bed;
    auto window = Adding(bed, QbraImperialVc());
    auto* edit = window->findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->end(false);
    const QString text = key == Qt::Key_Comma   ? QStringLiteral(",")
                         : key == Qt::Key_A     ? QStringLiteral("a")
                         : key == Qt::Key_Minus ? QStringLiteral("-")
                                                : QStringLiteral(".");
    QKeyEvent press(QEvent::KeyPress, key, keypad ? Qt::KeypadModifier : Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
    QCOMPARE(edit->text(), typed);
}

// A paste over a box's whole text, through the paste key: a number the box takes replaces it, anything else
// is refused whole and the box keeps its number (the defaults' 400 cfm, quantity 1).
void UnitWindowEventsTest::pastes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::newRow("AirFlowRefusesADecimalComma") << "txtAFR"
                                                 << "2,5"
                                                 << "400";
    QTest::newRow("AirFlowRefusesSignExponentAndLetters") << "txtAFR"
                                                          << "-1e3abc"
                                                          << "400";
    QTest::newRow("AirFlowRefusesAThousandsSeparator") << "txtAFR"
                                                       << "1,200"
                                                       << "400";
    QTest::newRow("AirFlowTakesANumber") << "txtAFR"
                                         << "425.5"
                                         << "425.5";
    QTest::newRow("AirFlowTakesACellCopiedFromASheet") << "txtAFR"
                                                       << "850\n"
                                                       << "850";
    QTest::newRow("QuantityRefusesAPoint") << "txtQty"
                                           << "2.5"
                                           << "1";
    QTest::newRow("QuantityTakesAWholeNumber") << "txtQty"
                                               << "12"
                                               << "12";
}

void UnitWindowEventsTest::pastes() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    UnitWindowTestBed bed;
    auto window = Adding(bed, QbraImperialVc());
    auto* edit = window->findChild<QLineEdit*>(box);
    edit->setFocus();
    edit->selectAll();
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), shown);
}

// A unit stored at 3000 m, shown and edited: one box typed, committed by an input method (a compose
// sequence, a full-width mode: each commit an event) or pasted as the engineer does, then Execute, the pick
// and Update. The box takes digits and the point as its neighbours do, a digit of any script as the digit
// it is, the Arabic decimal separator as the point, a second point not at all, a point not where the record
// holds a whole number, and a paste or commit only whole as a number: what it shows is what is searched and
// stored, never the number a text merely starts with. The heating boxes are filtered as the cooling ones.
void UnitWindowEventsTest::boxesStoreWhatTheyShow_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("committed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const QStringList none;
    // clang-format off
    QTest::newRow("KeysWithAThousandsSeparator") << "txtAlt" << "3,000" << none << "" << "3000";
    QTest::newRow("KeysWithAUnit") << "txtAlt" << "1500ft" << none << "" << "1500";
    QTest::newRow("PasteWithAThousandsSeparator") << "txtAlt" << "1500" << none << "3,000" << "1500";
    QTest::newRow("PasteWithAUnit") << "txtAlt" << "1500" << none << "1500ft" << "1500";
    QTest::newRow("PasteOfANumber") << "txtAlt" << "" << none << "3000" << "3000";
    QTest::newRow("ArabicIndicDigits") << "txtAlt" << QStringLiteral("\u0663\u0660\u0660\u0660") << none << "" << "3000";
    QTest::newRow("PersianDigits") << "txtAlt" << QStringLiteral("\u06F1\u06F5\u06F0\u06F0") << none << "" << "1500";
    QTest::newRow("FullWidthDigits") << "txtAlt" << QStringLiteral("\uFF13\uFF10\uFF10\uFF10") << none << "" << "3000";
    QTest::newRow("SecondPointTyped") << "txtAlt" << "2500.5.1" << none << "" << "2500.51";
    QTest::newRow("PasteOfArabicIndicDigits") << "txtAlt" << "" << none << QStringLiteral("\u0663\u0660\u0660\u0660") << "3000";
    QTest::newRow("PasteOfArabicIndicDigitsAndALetter") << "txtAlt" << "1500" << none << QStringLiteral("\u0663\u0660m") << "1500";
    QTest::newRow("QuantityInArabicIndicDigits") << "txtQty" << QStringLiteral("\u0662") << none << "" << "2";
    QTest::newRow("CommittedArabicIndicDigits") << "txtAlt" << "" << QStringList{QStringLiteral("\u0663"), QStringLiteral("\u0660"), QStringLiteral("\u0660"), QStringLiteral("\u0660")} << "" << "3000";
    QTest::newRow("CommittedSecondPoint") << "txtAFR" << "180" << QStringList{".", "5", ".", "7"} << "" << "180.57";
    QTest::newRow("CommittedArabicDecimalSeparator") << "txtAFR" << "180" << QStringList{QStringLiteral("\u066B\u0665")} << "" << "180.5";
    QTest::newRow("CommittedLetters") << "txtAlt" << "1500" << QStringList{"m"} << "" << "1500";
    QTest::newRow("CommittedFullWidthQuantity") << "txtQty" << "" << QStringList{QStringLiteral("\uFF13")} << "" << "3";
    QTest::newRow("CommittedPointInTheQuantity") << "txtQty" << "2" << QStringList{".", "5"} << "" << "25";
    QTest::newRow("HeatingLeavingWaterSecondPoint") << "txtHLWT" << "155.5.1" << none << "" << "155.51";
    QTest::newRow("HeatingLeavingWaterLetters") << "txtHLWT" << "155abc" << none << "" << "155";
    QTest::newRow("HeatingPressureDropArabicIndic") << "txtHWPD" << QStringLiteral("1\u0660") << none << "" << "10";
    QTest::newRow("HeatingPressureDropArabicPoints") << "txtHWPD" << QStringLiteral("\u0665\u066B\u0665.\u0661") << none << "" << "5.51";
    QTest::newRow("HeatingEnteringWaterArabicIndic") << "txtHEWT" << QStringLiteral("\u0661\u0668\u0665") << none << "" << "185";
    QTest::newRow("HeatingEnteringWaterCommitted") << "txtHEWT" << "" << QStringList{QStringLiteral("\uFF11\uFF18\uFF15")} << "" << "185";
    QTest::newRow("HeatingEnteringWaterPasted") << "txtHEWT" << "" << none << QStringLiteral("\u06F1\u06F8\u06F5") << "185";
    // clang-format on
}

void UnitWindowEventsTest::boxesStoreWhatTheyShow() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, committed);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    // The heating boxes on a QBRA unit with a heating coil, in Imperial units; the others on a cooling one.
    const bool heating = box.startsWith(QLatin1String("txtH"));
    engine::DefaultsRecord defaults = QbraCeilingInternational();
    if (heating) {
        defaults = WideBand(QbraImperialVc());
        defaults.range = "CB";
        defaults.CoilType = "HC";
    }
    const std::map<QString, std::function<double(const engine::UnitRecord&)>> field{
        {"txtAlt", [](const engine::UnitRecord& u) { return u.ALT; }},
        {"txtQty", [](const engine::UnitRecord& u) { return u.qty; }},
        {"txtAFR", [](const engine::UnitRecord& u) { return u.AFR; }},
        {"txtHEWT", [](const engine::UnitRecord& u) { return u.HW.EWT; }},
        {"txtHLWT", [](const engine::UnitRecord& u) { return u.HW.LWT; }},
        {"txtHWPD", [](const engine::UnitRecord& u) { return u.HW.wpd; }},
    };
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    // Execute, the first candidate picked and Update; the unit the file then holds.
    const auto stored = [&]() -> std::optional<engine::UnitRecord> {
        bed.messages.shown.clear();
        window->Execute();
        Find<QTableWidget>(w, "fgModel")->setCurrentCell(2, 1);
        window->Pick();
        if (!window->Update()) {
            qWarning() << bed.messages.Texts();
            return std::nullopt;
        }
        return engine::FindUnitRecord(bed.Project("Tower"), "ALT-1");
    };
    Find<QLineEdit>(w, "txtUnitTag")->setText("ALT-1");
    Find<QLineEdit>(w, "txtAlt")->setText("3000");
    const std::optional<engine::UnitRecord> before = stored();
    QVERIFY(before.has_value());
    QCOMPARE(before->ALT, 3000.0);
    QCOMPARE(before->qty, std::int16_t{1});

    window->LoadUnitData({"ALT-1"});
    window->Edit();
    Activate(w);
    Find<QTabWidget>(w, "sstFCU")->setCurrentIndex(1);
    Find<QTabWidget>(w, "SSTab1")->setCurrentIndex(heating ? 1 : 0);
    auto* edit = Find<QLineEdit>(w, qPrintable(box));
    EnterByHand(edit, keys, committed, pasted);
    QCOMPARE(edit->text(), shown);
    const std::optional<engine::UnitRecord> after = stored();
    QVERIFY(after.has_value());
    QCOMPARE(field.at(box)(*after), shown.toDouble());
}

void UnitWindowEventsTest::wetBulbBandFollowsDryBulbAndAltitude() {
    UnitWindowTestBed bed;
    auto window = Adding(bed, QbraImperialVc());
    const LimitPair atLoad = *window->Limits().ewbt;
    QVERIFY(atLoad.minimum > 60 && atLoad.maximum < 72);

    // The altitude moves the band at once while the dry bulb is above 16.
    Find<QLineEdit>(window.get(), "txtAlt")->setText("5000");
    const LimitPair high = *window->Limits().ewbt;
    QVERIFY(high.minimum < atLoad.minimum);

    // A new dry bulb waits until the box is left.
    Find<QLineEdit>(window.get(), "txtEDB")->setFocus(Qt::TabFocusReason);
    Find<QLineEdit>(window.get(), "txtEDB")->setText("90");
    QCOMPARE(*window->Limits().ewbt, high);
    Find<QLineEdit>(window.get(), "txtUnitTag")->setFocus(Qt::TabFocusReason);
    QVERIFY(window->Limits().ewbt->minimum > high.minimum);

    // A dry bulb of 16 or less: the altitude no longer moves it; the wet-bulb box's focus does.
    Find<QLineEdit>(window.get(), "txtEDB")->setText("15");
    const LimitPair waiting = *window->Limits().ewbt;
    Find<QLineEdit>(window.get(), "txtAlt")->setText("0");
    QCOMPARE(*window->Limits().ewbt, waiting);
    Find<QLineEdit>(window.get(), "txtEWB")->setFocus(Qt::TabFocusReason);
    QVERIFY(!(*window->Limits().ewbt == waiting));
    QVERIFY(Find<QLineEdit>(window.get(), "txtEWB")->toolTip().startsWith("Limits [ °F ] :  "));
}

void UnitWindowEventsTest::emptyOrLetteredBoxesKeepTheBand() {
    UnitWindowTestBed bed;
    auto window = Adding(bed, QbraImperialVc());
    const LimitPair band = *window->Limits().ewbt;
    Find<QLineEdit>(window.get(), "txtAlt")->setText("");
    QCOMPARE(*window->Limits().ewbt, band);
    Find<QLineEdit>(window.get(), "txtAlt")->setText("abc");
    Find<QLineEdit>(window.get(), "txtEWB")->setFocus(Qt::TabFocusReason);
    QCOMPARE(*window->Limits().ewbt, band);
    Find<QLineEdit>(window.get(), "txtAlt")->setText("1e999");
    Find<QLineEdit>(window.get(), "txtUnitTag")->setFocus(Qt::TabFocusReason);
    Find<QLineEdit>(window.get(), "txtEDB")->setText("");
    Find<QLineEdit>(window.get(), "txtEWB")->setFocus(Qt::TabFocusReason);
    QCOMPARE(*window->Limits().ewbt, band);
    QVERIFY(bed.messages.shown.empty()); // nothing raised
}

void UnitWindowEventsTest::krveEspIsSetToZero_data() {
    QTest::addColumn<bool>("krve");
    QTest::addColumn<QString>("esp");
    QTest::addColumn<QString>("left");
    QTest::newRow("KrveWithEsp") << true << "0.2"
                                 << "0";
    QTest::newRow("KrveWithoutEsp") << true << "0"
                                    << "0";
    QTest::newRow("QbraWithEsp") << false << "0.2"
                                 << "0.2";
}

void UnitWindowEventsTest::krveEspIsSetToZero() {
    QFETCH(bool, krve);
    QFETCH(QString, esp);
    QFETCH(QString, left);
    UnitWindowTestBed bed;
    auto window = Adding(bed, krve ? KrveInternationalCc() : QbraImperialVc());
    bed.messages.shown.clear();
    Find<QLineEdit>(window.get(), "txtESP")->setFocus(Qt::TabFocusReason);
    Find<QLineEdit>(window.get(), "txtESP")->setText(esp);
    Find<QLineEdit>(window.get(), "txtAlt")->setFocus(Qt::TabFocusReason);
    QCOMPARE(Find<QLineEdit>(window.get(), "txtESP")->text(), left);
    if (krve && esp != "0") {
        QCOMPARE(bed.messages.Texts(), QStringList{"ESP for KRVE series should be 0"});
        QCOMPARE(bed.messages.shown[0].title, QString("Message"));
    } else {
        QVERIFY(bed.messages.shown.empty());
    }
}

QTEST_MAIN(UnitWindowEventsTest)
#include "UnitWindowEventsTest.moc"

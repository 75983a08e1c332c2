// A unit is stored as the window shows it. An input changed after the pick (or between Execute and the pick)
// either makes Update refuse the unit, with the unit file as it was, until a new Execute and pick; or it is
// read at Update, and the unit stored equals, member by member, both what the window shows and the unit
// that a search on those inputs gives when they are chosen before Execute: its price is that of its stored
// supply and options. Then the cases of a unit stored without a search of its own: the stored unit's row
// picked again, a single candidate left unpicked, and an Execute that lists nothing.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/NumberText.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/panel/ValidateInput.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QAbstractButton>
#include <QRadioButton>

#include <fstream>
#include <functional>
#include <sstream>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class ChangeAfterPickTest : public QObject {
    Q_OBJECT

private slots:
    void inputChanged_data();
    void inputChanged();
    void lookWhileEditingKeepsThePick_data();
    void lookWhileEditingKeepsThePick();
    void optionTheNewSupplyLacksIsNamed();
    void optionTheDefaultsTickIsNotNamed_data();
    void optionTheDefaultsTickIsNotNamed();
    void notApplicableNamesStayWithTheirWindow();
    void ceMarkTakenAwayStaysAway_data();
    void ceMarkTakenAwayStaysAway();
    void storedUnitsRowIsNotPickedAgain();
    void singleCandidateLeftUnpickedIsNotStored_data();
    void singleCandidateLeftUnpickedIsNotStored();
    void executeThatListsNothingLeavesNothingToStore();
};

namespace {

const QString kReExecute = "Please re-execute and select a model to proceed";

enum class Fixture { QbraCooling, QbraHeating, Qdru, Krve, Zolt };

engine::DefaultsRecord DefaultsOf(Fixture fixture) {
    engine::DefaultsRecord d;
    switch (fixture) {
    case Fixture::QbraCooling:
    case Fixture::QbraHeating:
        d = WideBand(QbraImperialVc());
        d.range = "CB";
        d.CoilType = fixture == Fixture::QbraHeating ? "HC" : "CC";
        return d;
    case Fixture::Qdru:
        d = WideBand(QdruImperial());
        d.CoilType = "HC";
        return d;
    case Fixture::Krve:
        return WideBand(KrveInternationalCc());
    case Fixture::Zolt:
        return WideBand(ZoltImperial());
    }
    return d;
}

using Step = std::function<void(QWidget*)>;

Step Type(const char* box, const char* text) {
    return [=](QWidget* w) { Find<QLineEdit>(w, box)->setText(QString::fromUtf8(text)); };
}
Step Choose(const char* box, const char* value) {
    return [=](QWidget* w) { Find<ChoiceBox>(w, box)->SetValue(QString::fromUtf8(value)); };
}
Step ChooseEntry(const char* box, int entry) {
    return [=](QWidget* w) { Find<ChoiceBox>(w, box)->SetEntry(entry); };
}
Step Press(const char* button) {
    return [=](QWidget* w) { Find<QRadioButton>(w, button)->setChecked(true); };
}
Step Tick(const char* list, const char* item, bool ticked = true) {
    return [=](QWidget* w) {
        auto* box = Find<CheckListBox>(w, list);
        box->SetChecked(Position(box, QString::fromUtf8(item)), ticked);
    };
}

void ShowHeatingTab(QWidget* w) {
    Find<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
}

// The steps one after the other.
Step Then(std::vector<Step> steps) {
    return [steps = std::move(steps)](QWidget* w) {
        for (const Step& step : steps) {
            step(w);
        }
    };
}

void OpenOptions(QWidget* w) {
    Find<QAbstractButton>(w, "cmdOptions")->click();
}
void ConfirmOptions(QWidget* w) {
    Find<QAbstractButton>(w, "Command2")->click();
}

// A look at the options: the Options button opens the frame, which fills and ticks the lists anew, and its
// O.K. closes it without a change.
void LookAtTheOptions(QWidget* w) {
    OpenOptions(w);
    ConfirmOptions(w);
}

// Items the search counts, ticked in the options frame before Execute: each series' filter medium, fin
// coating and enclosure.
Step InTheFrame(std::vector<Step> ticks) {
    ticks.insert(ticks.begin(), OpenOptions);
    ticks.push_back(ConfirmOptions);
    return Then(std::move(ticks));
}
const Step kQbraCounted = InTheFrame({Tick("lstOption", "6mm Nylon Filter media with Rail"),
                                      Tick("lstOption", "IP54 50 Hz."), Tick("lstSQ", "Blue Fin")});
const Step kQdruCounted = InTheFrame({Tick("lstOption", "25mm Al Filter media with Rail"),
                                      Tick("lstOption", "IP54 50 Hz."), Tick("lstSQ", "Gold Fin")});
const Step kZoltCounted = InTheFrame({Tick("lstOption", "8mm Nylon Filter media with rail"),
                                      Tick("lstOption", "Heresite Fin"), Tick("lstOption", "IP54 50 Hz.")});

enum class When { AfterPick, BeforePick };

struct Case {
    const char* name;
    Fixture fixture;
    const UnitWindowVariant* window;
    When when;
    bool readAtUpdate; // else Update (the multi-unit window: the pick) refuses until a new Execute and pick
    Step change;
    Step setUp; // before Execute
};

std::vector<Case> Cases() {
    const UnitWindowVariant* single = &kSingleUnitWindow;
    const UnitWindowVariant* multi = &kMultiUnitWindow;
    const auto after = [&](const char* name, Fixture fixture, bool readAtUpdate, Step change,
                           Step setUp = {}) {
        return Case{name,         fixture,           single,          When::AfterPick,
                    readAtUpdate, std::move(change), std::move(setUp)};
    };
    const auto refused = [&](const char* name, Fixture fixture, Step change, Step setUp = {}) {
        return after(name, fixture, false, std::move(change), std::move(setUp));
    };
    const auto read = [&](const char* name, Fixture fixture, Step change, Step setUp = {}) {
        return after(name, fixture, true, std::move(change), std::move(setUp));
    };
    const auto beforePick = [&](const char* name, const UnitWindowVariant* window, bool readAtUpdate,
                                Step change, Step setUp = {}) {
        return Case{name,         Fixture::QbraCooling, window,          When::BeforePick,
                    readAtUpdate, std::move(change),    std::move(setUp)};
    };
    const Fixture qbra = Fixture::QbraCooling;
    const Fixture heating = Fixture::QbraHeating;
    return {
        // Design conditions and tolerances, whatever the basis and water sides.
        refused("AirFlow", qbra, Type("txtAFR", "420")),
        refused("AirFlowOnTheTotalDutyBasis", qbra, Type("txtAFR", "999"), Press("optTotal")),
        refused("Altitude", qbra, Type("txtAlt", "500")),
        refused("Esp", qbra, Type("txtESP", "0.1")),
        refused("EnteringDryBulb", qbra, Type("txtEDB", "78")),
        refused("EnteringWetBulb", qbra, Type("txtEWB", "66")),
        refused("LeavingDryBulb", qbra, Type("txtLDB", "58")),
        refused("LeavingWetBulb", qbra, Type("txtLWB", "55")),
        refused("TotalDuty", qbra, Type("txtTotCap", "11000")),
        refused("SensibleDuty", qbra, Type("txtSenCap", "8500")),
        refused("EnteringWater", qbra, Type("txtEWT", "44")),
        refused("LeavingWater", qbra, Type("txtLWT", "56")),
        refused("WaterFlowOnTheLeavingWaterSide", qbra, Type("txtWFR", "2.6")),
        refused("MaximumPressureDrop", qbra, Type("txtWPD", "8")),
        refused("ToleranceBelow", qbra, Type("txtTol1", "40")),
        refused("ToleranceAbove", qbra, Type("txtTol2", "45")),
        refused("HeatingEnteringDryBulb", heating, Type("txtHEDB", "65")),
        refused("HeatingEnteringWetBulb", heating, Type("txtHEWB", "48")),
        refused("HeatingLeavingDryBulb", heating, Type("txtHLDB", "90")),
        refused("HeatingLeavingWetBulb", heating, Type("txtHLWB", "68")),
        refused("HeatingEnteringWater", heating, Type("txtHEWT", "185")),
        refused("HeatingLeavingWater", heating, Type("txtHLWT", "150")),
        refused("QdruHeatingLeavingWater", Fixture::Qdru, Type("txtHLWT", "150")),
        refused("HeatingWaterFlow", heating, Type("txtHWFR", "1.5")),
        refused("HeatingPressureDrop", heating, Type("txtHWPD", "4")),
        // Choices of the unit.
        refused("Range", qbra, ChooseEntry("cboRange", 1)),
        refused("UnitType", qbra, ChooseEntry("cboUnitType", 1)),
        refused("PowerSupply", qbra, Choose("cboPS", "220V/1P/60 Hz.")),
        refused("KrvePowerSupply", Fixture::Krve, ChooseEntry("cboPS", 1)),
        refused("Speed", qbra, Choose("cboSpeed", "Medium")),
        refused("CoilType", qbra, ChooseEntry("cboCoil", 1)),
        refused("ChangeOver", qbra,
                [](QWidget* w) { Find<QCheckBox>(w, "chkCoilChange")->setChecked(true); }),
        refused("Basis", qbra, Press("optTotal")),
        refused("CoolingWaterSide", qbra, Press("optWFR")),
        refused("HeatingWaterSide", heating, Press("optHWFR")),
        // Options and special requests that the search counts, ticked or unticked.
        refused("NylonFilterTicked", qbra, Tick("lstOption", "6mm Nylon Filter media with Rail")),
        refused("NylonFilterUnticked", qbra, Tick("lstOption", "6mm Nylon Filter media with Rail", false),
                Tick("lstOption", "6mm Nylon Filter media with Rail")),
        refused("Enclosure", qbra, Tick("lstOption", "IP54 50 Hz.")),
        refused("FinCoating", qbra, Tick("lstSQ", "Blue Fin")),
        refused("ZoltFilter", Fixture::Zolt, Tick("lstOption", "8mm Nylon Filter media with rail")),
        refused("ZoltFinCoating", Fixture::Zolt, Tick("lstOption", "Blue Fin")),
        // A look at the heating inputs changes none of them, whatever water side they are on.
        read("HeatingTabShown", heating, ShowHeatingTab, Press("optHWFR")),
        // Read at Update.
        read("Tag", qbra, Type("txtUnitTag", "T9")),
        read("Quantity", qbra, Type("txtQty", "3")),
        read("Identification", qbra, Type("txtUnitLoc", "Room 4")),
        read("Hand", qbra, Choose("cboHand", "Right")),
        read("PlainOption", qbra, Tick("lstOption", "Extended Drain Pan")),
        read("PlainSpecialRequest", qbra, Tick("lstSQ", "Powder Coating for Casing")),
        read("KrveValve", Fixture::Krve, Tick("lstOption", "2 Way Valve")),
        read("ZoltHeater", Fixture::Zolt, Tick("lstOption", "Electric Heater")),
        // With counted items ticked: a look at the options changes nothing, so a plain option can still be
        // added; a counted tick taken back keeps the pick, another one takes it.
        read("LookKeepsThePick", qbra, LookAtTheOptions, kQbraCounted),
        read("LookThenPlainOption", qbra, Then({LookAtTheOptions, Tick("lstOption", "Extended Drain Pan")}),
             kQbraCounted),
        read("CountedTickTakenBack", qbra,
             InTheFrame({Tick("lstSQ", "Blue Fin", false), Tick("lstSQ", "Blue Fin")}), kQbraCounted),
        read("QdruLookThenPlainOption", Fixture::Qdru,
             Then({LookAtTheOptions, Tick("lstOption", "Extended Drain Pan")}), kQdruCounted),
        read("ZoltLookThenHeater", Fixture::Zolt,
             Then({LookAtTheOptions, Tick("lstOption", "Electric Heater")}), kZoltCounted),
        read("KrveLookThenValve", Fixture::Krve, Then({LookAtTheOptions, Tick("lstOption", "2 Way Valve")})),
        refused("CountedItemUntickedInTheFrame", qbra, InTheFrame({Tick("lstOption", "IP54 50 Hz.", false)}),
                kQbraCounted),
        refused("CountedItemUntickedInTheOpenFrame", qbra,
                Then({OpenOptions, Tick("lstOption", "IP54 50 Hz.", false)}), kQbraCounted),
        // Between Execute and the pick: the candidates go, and nothing is picked.
        beforePick("FilterUntickedBeforeThePick", single, false,
                   Tick("lstOption", "6mm Nylon Filter media with Rail", false),
                   Tick("lstOption", "6mm Nylon Filter media with Rail")),
        beforePick("PowerSupplyBeforeThePick", single, false, Choose("cboPS", "220V/1P/60 Hz.")),
        // The multi-unit window, whose pick stores the unit at once.
        beforePick("MultiUnitAirFlow", multi, false, Type("txtAFR", "420")),
        beforePick("MultiUnitLeavingDryBulb", multi, false, Type("txtLDB", "58")),
        beforePick("MultiUnitTolerance", multi, false, Type("txtTol1", "40")),
        beforePick("MultiUnitPowerSupply", multi, false, Choose("cboPS", "220V/1P/60 Hz.")),
        beforePick("MultiUnitBasis", multi, false, Press("optTotal")),
        beforePick("MultiUnitTag", multi, true, Type("txtUnitTag", "T9")),
        beforePick("MultiUnitQuantity", multi, true, Type("txtQty", "3")),
        beforePick("MultiUnitIdentification", multi, true, Type("txtUnitLoc", "Room 4")),
        beforePick("MultiUnitHand", multi, true, Choose("cboHand", "Right")),
        Case{"MultiUnitHeatingTabShown", heating, multi, When::BeforePick, true, ShowHeatingTab,
             Press("optHWFR")},
        beforePick("MultiUnitListsPutBack", multi, true, LookAtTheOptions, kQbraCounted),
    };
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Each member of a record as "byte <offset>: <value>", in file order, so that a comparison names the first
// member that differs.
class MemberTexts {
public:
    void Integer(const std::int16_t& value) { Add(2, QString::number(value)); }
    void Flag(const engine::IntegerFlag& value) { Add(2, QString::number(value.Stored())); }
    void Single(const float& value) { Add(4, QString::number(value, 'g', 9)); }
    void Double(const double& value) { Add(8, QString::number(value, 'g', 17)); }
    void Date(const double& value) { Double(value); }
    void Text(const std::string& value, std::size_t width, engine::TextBlanks = {}) {
        Add(width, '"' + QString::fromStdString(value) + '"');
    }
    template <std::size_t N> void Reserved(const engine::ReservedBytes<N>&) { offset_ += N; }

    QStringList texts;

private:
    void Add(std::size_t width, const QString& value) {
        texts << QStringLiteral("byte %1: %2").arg(offset_).arg(value);
        offset_ += width;
    }
    std::size_t offset_ = 0;
};

QStringList Members(const engine::UnitRecord& unit) {
    MemberTexts texts;
    engine::Fields(texts, unit);
    return texts.texts;
}

QString ShownTag(QWidget* w) {
    return Find<QLineEdit>(w, "txtUnitTag")->text().trimmed();
}

void PickRow2(frmFCUSelect& window) {
    Find<QTableWidget>(&window, "fgModel")->setCurrentCell(2, 1);
    window.Pick();
}

// Execute and a pick of the first candidate, then the single-unit window's Update (the multi-unit window's
// pick stores at once). True when the unit was stored.
bool ExecutePickAndUpdate(UnitWindowTestBed& bed, frmFCUSelect& window) {
    bool stored = false;
    const QMetaObject::Connection picked =
        QObject::connect(&window, &frmFCUSelect::PickEnded, [&](bool ended) { stored = ended; });
    window.Execute();
    if (!GridText(&window, 2, 1).trimmed().isEmpty()) {
        PickRow2(window);
        if (window.Variant().hasEditorButtons) {
            stored = window.Update();
        }
    }
    QObject::disconnect(picked);
    return stored && bed.state.EditMode.empty();
}

// The unit of the tag shown, stored as the window shows it: every input member as the panel's copy gives
// it (the rows are the picked candidate's).
void CheckStoredAsShown(UnitWindowTestBed& bed, frmFCUSelect& window) {
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), ShownTag(&window).toStdString());
    QVERIFY2(stored.has_value(), qPrintable(bed.messages.Texts().join(" | ")));
    engine::UnitRecord shown = *stored;
    CopyPanelToUnit(window.Snapshot(), shown);
    shown.rows = stored->rows;
    // The fan-data look-up names the medium speed "mid", which every reader takes for "Medium".
    if (engine::TextAsShown(stored->Speed) == "mid" && engine::TextAsShown(shown.Speed) == "Medium") {
        shown.Speed = stored->Speed;
    }
    // As the unit file holds it: texts padded to their widths, read back without the blanks.
    QCOMPARE(Members(*stored),
             Members(engine::DecodeRecord<engine::UnitRecord>(engine::EncodeRecord(shown))));
}

} // namespace

void ChangeAfterPickTest::inputChanged_data() {
    QTest::addColumn<int>("index");
    const std::vector<Case> cases = Cases();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases[i].name) << static_cast<int>(i);
    }
}

void ChangeAfterPickTest::inputChanged() {
    QFETCH(int, index);
    const Case c = Cases().at(index);
    const bool single = c.window->hasEditorButtons;
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", DefaultsOf(c.fixture));
    auto window = bed.Open("Tower", *c.window);
    QWidget* w = window.get();
    const std::filesystem::path units = bed.Project("Tower").UnitsPath();

    window->AddNew();
    if (c.setUp) {
        c.setUp(w);
    }
    window->Execute();
    QVERIFY2(!GridText(w, 2, 1).trimmed().isEmpty(), qPrintable(bed.messages.Texts().join(" | ")));
    const std::string before = FileBytes(units);
    if (c.when == When::AfterPick) {
        PickRow2(*window);
        QCOMPARE(window->InputsChanged(), false);
    }
    c.change(w);
    bed.messages.shown.clear();
    if (c.when == When::BeforePick) {
        PickRow2(*window);
    }
    if (single) {
        window->Update();
    }

    if (!c.readAtUpdate) {
        // Refused: the candidates, or the unit picked, went with the inputs they were listed on; nothing is
        // stored; a new Execute and pick store the unit as shown.
        QCOMPARE(GridText(w, 2, 1), QString());
        if (single) {
            QCOMPARE(bed.messages.Texts().back(), kReExecute);
        }
        QVERIFY(FileBytes(units) == before);
        QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Add"));
        QVERIFY2(ExecutePickAndUpdate(bed, *window), qPrintable(bed.messages.Texts().join(" | ")));
    } else {
        QVERIFY2(bed.state.EditMode.empty(), qPrintable(bed.messages.Texts().join(" | ")));
    }
    CheckStoredAsShown(bed, *window);
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), ShownTag(w).toStdString());
    QVERIFY(stored.has_value());

    // The same inputs chosen before Execute give the same unit, at the same prices.
    window->AddNew();
    if (c.setUp) {
        c.setUp(w);
    }
    c.change(w);
    Find<QLineEdit>(w, "txtUnitTag")->setText("REF");
    QVERIFY2(ExecutePickAndUpdate(bed, *window), qPrintable(bed.messages.Texts().join(" | ")));
    engine::UnitRecord reference = *engine::FindUnitRecord(bed.Project("Tower"), "REF");
    reference.unitTag = stored->unitTag;
    QCOMPARE(Members(*stored), Members(reference));
}

// A stored unit whose counted items the defaults ticked, edited: Execute, pick, a look at the options and a
// plain option ticked; Update stores the unit with the option, priced, as the window shows it.
void ChangeAfterPickTest::lookWhileEditingKeepsThePick_data() {
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QList<int>>("counted"); // option flags, 0-based
    QTest::addColumn<QList<int>>("countedRequests");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("plainFlag");
    QTest::newRow("Qbra") << static_cast<int>(Fixture::QbraCooling) << QList<int>{1, 6} << QList<int>{0}
                          << "Extended Drain Pan" << 0;
    QTest::newRow("Qdru") << static_cast<int>(Fixture::Qdru) << QList<int>{1, 2} << QList<int>{1}
                          << "Extended Drain Pan" << 0;
    QTest::newRow("Zolt") << static_cast<int>(Fixture::Zolt) << QList<int>{9, 3, 11} << QList<int>{}
                          << "Electric Heater" << 13;
}

void ChangeAfterPickTest::lookWhileEditingKeepsThePick() {
    QFETCH(int, fixture);
    QFETCH(QList<int>, counted);
    QFETCH(QList<int>, countedRequests);
    QFETCH(QString, plain);
    QFETCH(int, plainFlag);
    engine::DefaultsRecord defaults = DefaultsOf(static_cast<Fixture>(fixture));
    for (const int flag : counted) {
        defaults.Opt[flag] = true;
    }
    for (const int flag : countedRequests) {
        defaults.sq[flag] = true;
    }
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    QCOMPARE(Ticked(Find<CheckListBox>(w, "lstOption")).size() +
                 Ticked(Find<CheckListBox>(w, "lstSQ")).size(),
             counted.size() + countedRequests.size() + (fixture == static_cast<int>(Fixture::Qdru) ? 1 : 0));
    QVERIFY2(ExecutePickAndUpdate(bed, *window), qPrintable(bed.messages.Texts().join(" | ")));

    window->LoadUnitData({"FCU-1"});
    window->Edit();
    window->Execute();
    PickRow2(*window);
    LookAtTheOptions(w);
    Tick("lstOption", plain.toUtf8().constData())(w);
    bed.messages.shown.clear();
    QVERIFY2(window->Update(), qPrintable(bed.messages.Texts().join(" | ")));
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY(stored->Opt[plainFlag]);
    for (const int flag : counted) {
        QVERIFY(stored->Opt[flag]);
    }
    QVERIFY(rt::CDbl(stored->OptMLP) > 0);
    CheckStoredAsShown(bed, *window);
}

// "IP54 60 Hz." ticked on the 60 Hz supply, then 50 Hz chosen after the pick: Update refuses, the next
// Execute names the option its list lacks, and the unit is stored without it, at the 50 Hz prices.
void ChangeAfterPickTest::optionTheNewSupplyLacksIsNamed() {
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::QbraCooling);
    defaults.ps = "220V/1P/60 Hz.";
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    Tick("lstOption", "IP54 60 Hz.")(w);
    window->Execute();
    PickRow2(*window);
    QVERIFY(window->Unit().Opt[7]); // Opt8, "IP54 60 Hz."

    Choose("cboPS", "220V/1P/50 Hz.")(w);
    // A range chosen and chosen back refills the lists twice more: the option stays named.
    ChooseEntry("cboRange", 1)(w);
    ChooseEntry("cboRange", 0)(w);
    bed.messages.shown.clear();
    QVERIFY(!window->Update());
    QCOMPARE(bed.messages.Texts(), QStringList{kReExecute});
    QVERIFY(!std::filesystem::exists(bed.Project("Tower").UnitsPath()) ||
            engine::ReadUnitFile(bed.Project("Tower")).records.empty());
    QVERIFY(ExecutePickAndUpdate(bed, *window));
    QCOMPARE(bed.messages.Texts().value(1),
             QString("These settings are not applicable with the power supply 220V/1P/50 Hz.\r\n"
                     "Options :  IP54 60 Hz."));
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY(stored.has_value());
    QCOMPARE(QString::fromStdString(stored->ps), QString("220V/1P/50 Hz."));
    QVERIFY(!stored->Opt[7]);
    QCOMPARE(QString::fromStdString(stored->OptMLP), QString("0"));
    CheckStoredAsShown(bed, *window);
}

// Add New over a unit shown on another supply and range: the lists refilled on the way to the defaults'
// supply drop for a moment the defaults' "IP54 50 Hz.", which the lists of that supply offer and tick again.
// Execute names nothing, whether the option is kept or unticked, and the unit is stored as ticked.
void ChangeAfterPickTest::optionTheDefaultsTickIsNotNamed_data() {
    QTest::addColumn<bool>("kept");
    QTest::newRow("Kept") << true;
    QTest::newRow("Unticked") << false;
}

void ChangeAfterPickTest::optionTheDefaultsTickIsNotNamed() {
    QFETCH(bool, kept);
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::QbraCooling);
    defaults.Opt[6] = true; // Opt7, "IP54 50 Hz."
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    ChooseEntry("cboRange", 2)(w);
    Choose("cboPS", "220V/1P/60 Hz.")(w);
    QVERIFY(ExecutePickAndUpdate(bed, *window));
    window->LoadUnitData({"FCU-1"});
    window->AddNew();
    Type("txtUnitTag", "T2")(w);
    QCOMPARE(Ticked(Find<CheckListBox>(w, "lstOption")), QStringList{"IP54 50 Hz."});
    if (!kept) {
        Tick("lstOption", "IP54 50 Hz.", false)(w);
    }
    bed.messages.shown.clear();
    QVERIFY(ExecutePickAndUpdate(bed, *window));
    QCOMPARE(bed.messages.Texts(), QStringList{"Unit Tag T2           is saved"});
    QCOMPARE(static_cast<bool>(engine::FindUnitRecord(bed.Project("Tower"), "T2")->Opt[6]), kept);
}

// Names are kept with the unit its own window adds: region E offers QBRA no 60 Hz supply, so PA's window,
// on a 60 Hz default with "IP54 60 Hz.", drops it; PB's window, adding on 50 Hz, names nothing of PA's.
void ChangeAfterPickTest::notApplicableNamesStayWithTheirWindow() {
    engine::DefaultsRecord onSixty = DefaultsOf(Fixture::QbraCooling);
    onSixty.ps = "220V/1P/60 Hz.";
    onSixty.Opt[7] = true; // Opt8, "IP54 60 Hz."
    UnitWindowTestBed bed;
    bed.state.RegionCode = "E";
    bed.WriteProject("PA", onSixty);
    bed.WriteProject("PB", DefaultsOf(Fixture::QbraCooling));
    auto first = bed.Open("PA");
    first->AddNew();
    Choose("cboPS", "220V/1P/50 Hz.")(first.get());
    first->Cancel();
    auto second = bed.Open("PB");
    second->AddNew();
    bed.messages.shown.clear();
    second->Execute();
    QVERIFY2(!bed.messages.Texts().join(" | ").contains("not applicable"),
             qPrintable(bed.messages.Texts().join(" | ")));
    QVERIFY(!GridText(second.get(), 2, 1).isEmpty());
    second->Cancel();

    // In PA's window the names go with the unit: a new Add New starts without them. With the project's
    // defaults meanwhile on 50 Hz, that Add drops nothing, and its Execute reaches the names and lists
    // candidates.
    bed.WriteProject("PA", DefaultsOf(Fixture::QbraCooling));
    first->AddNew();
    bed.messages.shown.clear();
    first->Execute();
    QVERIFY2(!bed.messages.Texts().join(" | ").contains("not applicable"),
             qPrintable(bed.messages.Texts().join(" | ")));
    QVERIFY2(!GridText(first.get(), 2, 1).isEmpty(), qPrintable(bed.messages.Texts().join(" | ")));
}

void ChangeAfterPickTest::ceMarkTakenAwayStaysAway_data() {
    QTest::addColumn<bool>("untick");
    QTest::addColumn<bool>("afterPick"); // the CE mark unticked after the pick; else before Execute
    QTest::newRow("UntickedBeforeExecute") << true << false;
    QTest::newRow("UntickedAfterThePick") << true << true;
    QTest::newRow("LeftTicked") << false << false;
}

// A new QDRU unit starts with its CE mark ticked, though the defaults leave it unticked. Unticked in the
// options frame, it stays unticked at every later look, before and after the pick, and the unit is stored
// without it, with the CE Mark warning; left ticked, it is stored with it.
void ChangeAfterPickTest::ceMarkTakenAwayStaysAway() {
    QFETCH(bool, untick);
    QFETCH(bool, afterPick);
    const QString ceMark = QStringLiteral("CE MARK");
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::Qdru);
    QVERIFY(!defaults.Opt[4]);
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    auto* options = Find<CheckListBox>(w, "lstOption");
    const auto look = [&](bool ticked) {
        OpenOptions(w);
        QCOMPARE(Ticked(options).contains(ceMark), ticked);
        ConfirmOptions(w);
    };
    const auto takeAway = [&] {
        if (untick) {
            InTheFrame({Tick("lstOption", "CE MARK", false)})(w);
        }
    };
    look(true);
    if (!afterPick) {
        takeAway();
        look(!untick);
    }
    window->Execute();
    PickRow2(*window);
    if (afterPick) {
        takeAway();
    }
    look(!untick);
    look(!untick);
    bed.messages.shown.clear();
    QVERIFY2(window->Update(), qPrintable(bed.messages.Texts().join(" | ")));
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY(stored.has_value());
    QCOMPARE(static_cast<bool>(stored->Opt[4]), !untick);
    QCOMPARE(bed.messages.Texts().contains("CE Mark is not selected as an option"), untick);
}

// A unit stored on 60 Hz, opened and edited on 50 Hz, after another unit's search at another dry bulb: its
// own row is not picked again (it was rated for the inputs it was stored with), Update refuses it and the
// file keeps its bytes; a new Execute and pick store it as shown, at the 50 Hz price.
void ChangeAfterPickTest::storedUnitsRowIsNotPickedAgain() {
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::QbraCooling);
    defaults.ps = "220V/1P/60 Hz.";
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    QVERIFY(ExecutePickAndUpdate(bed, *window));
    window->AddNew();
    Type("txtEDB", "82")(w);
    window->Execute();
    window->Cancel();

    window->LoadUnitData({"FCU-1"});
    window->Edit();
    Choose("cboPS", "220V/1P/50 Hz.")(w);
    const std::string before = FileBytes(bed.Project("Tower").UnitsPath());
    bed.messages.shown.clear();
    PickRow2(*window);
    QCOMPARE(bed.messages.Texts(), QStringList{kReExecute});
    QVERIFY(!window->Update());
    QVERIFY(FileBytes(bed.Project("Tower").UnitsPath()) == before);
    QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Edit"));

    QVERIFY2(ExecutePickAndUpdate(bed, *window), qPrintable(bed.messages.Texts().join(" | ")));
    CheckStoredAsShown(bed, *window);
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QCOMPARE(QString::fromStdString(stored->ps), QString("220V/1P/50 Hz."));
    QCOMPARE(stored->CW.EDB, 80.0);
}

// Tolerances that leave one candidate: Update without a pick stores nothing, whatever the unit stored before
// left in the window, and says to pick the candidate, also when a box was typed into before the Execute; the
// pick of it stores it.
void ChangeAfterPickTest::singleCandidateLeftUnpickedIsNotStored_data() {
    QTest::addColumn<bool>("typedBefore");
    QTest::newRow("NothingTypedBefore") << false;
    QTest::newRow("ToleranceTypedBefore") << true;
}

void ChangeAfterPickTest::singleCandidateLeftUnpickedIsNotStored() {
    QFETCH(bool, typedBefore);
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::QbraCooling);
    defaults.tol1 = 0;
    defaults.tol2 = typedBefore ? 5 : 2;
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    Activate(w);
    Type("txtUnitTag", "ONE")(w);
    QVERIFY(ExecutePickAndUpdate(bed, *window));
    window->AddNew();
    Type("txtUnitTag", "ONE2")(w);
    if (typedBefore) {
        auto* tolerance = Find<QLineEdit>(w, "txtTol2");
        QTest::mouseClick(tolerance, Qt::LeftButton);
        QTest::keyClick(tolerance, Qt::Key_End);
        QTest::keyClick(tolerance, Qt::Key_Backspace);
        QTest::keyClicks(tolerance, "2");
        QCOMPARE(tolerance->text(), QString("2"));
    }
    QCOMPARE(window->InputsChanged(), typedBefore);
    window->Execute();
    QVERIFY2(!GridText(w, 2, 1).isEmpty(), qPrintable(bed.messages.Texts().join(" | ")));
    QCOMPARE(Find<QTableWidget>(w, "fgModel")->rowCount(), 3); // one candidate
    const std::string before = FileBytes(bed.Project("Tower").UnitsPath());
    bed.messages.shown.clear();
    QVERIFY(!window->Update());
    QCOMPARE(bed.messages.Texts(), QStringList{"Please select a model first to proceed"});
    QVERIFY(FileBytes(bed.Project("Tower").UnitsPath()) == before);
    const QString size = GridText(w, 2, 1);
    PickRow2(*window);
    QVERIFY(window->Update());
    QCOMPARE(QString::fromStdString(engine::FindUnitRecord(bed.Project("Tower"), "ONE2")->model), size);
    CheckStoredAsShown(bed, *window);
}

// An Execute that lists nothing takes away the candidates and the pick of the one before: here it is
// answered No at the question on values left out, with nothing changed since the pick.
void ChangeAfterPickTest::executeThatListsNothingLeavesNothingToStore() {
    engine::DefaultsRecord defaults = DefaultsOf(Fixture::QbraCooling);
    defaults.CW.ldb = 0; // Execute asks about the leaving dry bulb left out
    UnitWindowTestBed bed;
    auto window = bed.Adding(defaults);
    QWidget* w = window.get();
    window->Execute();
    PickRow2(*window);
    QVERIFY(!GridText(w, 2, 1).isEmpty());
    bed.messages.answers = {false};
    window->Execute();
    QCOMPARE(GridText(w, 2, 1), QString());
    bed.messages.shown.clear();
    QVERIFY(!window->Update());
    QCOMPARE(bed.messages.Texts(), QStringList{"Please execute & select model to proceed"});
    QVERIFY(!std::filesystem::exists(bed.Project("Tower").UnitsPath()) ||
            engine::ReadUnitFile(bed.Project("Tower")).records.empty());
}

QTEST_MAIN(ChangeAfterPickTest)
#include "ChangeAfterPickTest.moc"

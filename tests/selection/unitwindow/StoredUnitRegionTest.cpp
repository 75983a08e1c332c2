// A projects folder shared by installations of different regions: a QBRA project made in region U on a
// 60 Hz supply, with a CE and a VE unit, opened in regions U, E and G (where only 50 Hz is offered). Both
// unit windows show each unit with the range, supply and options it was stored with; Edit says what the
// region does not offer, and the unit file stays byte for byte as it was until the engineer chooses another
// supply. The option totals beside the options frame are those of the unit in the editor.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/RecordCodec.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "selection/options/RecordFlags.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QFile>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class StoredUnitRegionTest : public QObject {
    Q_OBJECT

private slots:
    void shownAsStored_data();
    void shownAsStored();
    void editTellsWhatIsNotOffered_data();
    void editTellsWhatIsNotOffered();
    void optionsFrameKeepsTheStoredChoicesUntilAnotherSupply_data();
    void optionsFrameKeepsTheStoredChoicesUntilAnotherSupply();
    void optionTotalsAreThoseOfTheUnitInTheEditor_data();
    void optionTotalsAreThoseOfTheUnitInTheEditor();
    void newUnitOnASupplyNotOffered_data();
    void newUnitOnASupplyNotOffered();
};

namespace {

const QString k60Hz = "220V/1P/60 Hz.";
const QString k50Hz = "220V/1P/50 Hz.";
const QStringList kStoredOptions{"Extended Drain Pan", "IP20 60 Hz."};
const QStringList kStoredRequests{"Blue Fin", "Powder Coating for Casing"};

// The project's defaults as made in region U, and a unit stored from them with an extended drain pan, the
// 60 Hz IP20 enclosure, blue fins and a powder-coated casing.
engine::DefaultsRecord MadeInRegionU() {
    engine::DefaultsRecord d = WideBand(QbraImperialVc());
    d.range = "CB";
    d.ps = k60Hz.toStdString();
    return d;
}

engine::UnitRecord StoredUnit(const std::string& tag, const std::string& range,
                              const engine::DefaultsRecord& d) {
    engine::UnitRecord u;
    u.Units = d.Units;
    u.unitTag = tag;
    u.series = "QBRA";
    u.range = range;
    u.Type = "Std";
    u.ps = d.ps;
    u.AFR = d.AFR;
    u.esp = d.esp;
    u.ALT = d.ALT;
    u.Inlet = d.Inlet;
    u.Speed = "High";
    u.CoilType = "CC";
    u.Hand = d.Hand;
    u.Basis = d.Basis;
    u.CW = d.CW;
    u.HW = d.HW;
    u.unit = d.unit;
    u.model = "03";
    u.rows = 3;
    u.qty = 1;
    u.CoolHigh = {291, 59.6, 57.5, 8893, 6438, 45, 55, 1.78, 5.02};
    OptionFlags flags;
    flags.Opt(1) = true;
    flags.Opt(6) = true;
    flags.Sq(1) = true;
    flags.Sq(15) = true;
    StoreFlags(u, flags);
    u.UnitMLP = "512";
    u.OptMLP = "109";
    u.SQMlp = "42.5";
    u.Selected = true;
    return u;
}

void WriteUnits(const engine::ProjectFiles& project, const std::vector<engine::UnitRecord>& units) {
    for (const engine::UnitRecord& unit : units) {
        engine::AppendUnitRecord(project, unit);
    }
}

QByteArray UnitFile(const engine::ProjectFiles& project) {
    QFile file(QString::fromStdString(project.UnitsPath().string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project of the CE unit FCU-07 and the VE unit FCU-08, opened in `region`.
struct SharedProject {
    explicit SharedProject(const QString& region, const UnitWindowVariant& variant = kSingleUnitWindow) {
        const engine::DefaultsRecord defaults = MadeInRegionU();
        bed.WriteProject("Tower", defaults);
        ce = StoredUnit("FCU-07", "CE", defaults);
        ve = StoredUnit("FCU-08", "VE", defaults);
        WriteUnits(bed.Project("Tower"), {ce, ve});
        bed.state.RegionCode = region.toStdString();
        window = bed.Open("Tower", variant);
    }
    QWidget* w() const { return window.get(); }
    ChoiceBox* Box(const char* name) const { return Find<ChoiceBox>(w(), name); }

    UnitWindowTestBed bed;
    engine::UnitRecord ce;
    engine::UnitRecord ve;
    std::unique_ptr<frmFCUSelect> window;
};

// A double click on row 2 of the candidate grid.
void PickRow2(frmFCUSelect& window) {
    Find<QTableWidget>(&window, "fgModel")->setCurrentCell(2, 1);
    window.Pick();
}

} // namespace

void StoredUnitRegionTest::shownAsStored_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("multiUnit");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("range");
    for (const QString region : {"U", "E", "G"}) {
        for (const bool multiUnit : {false, true}) {
            const QString window = multiUnit ? "multi" : "single";
            QTest::newRow(qPrintable(region + " " + window + " CE")) << region << multiUnit << "FCU-07"
                                                                     << "CE  Ceiling Exposed";
            QTest::newRow(qPrintable(region + " " + window + " VE")) << region << multiUnit << "FCU-08"
                                                                     << "VE  Vertical Exposed";
        }
    }
}

// Each unit is opened after the other one, so that nothing of the unit shown before stays in sight.
void StoredUnitRegionTest::shownAsStored() {
    QFETCH(QString, region);
    QFETCH(bool, multiUnit);
    QFETCH(QString, tag);
    QFETCH(QString, range);
    SharedProject project(region, multiUnit ? kMultiUnitWindow : kSingleUnitWindow);
    QVERIFY(project.window != nullptr);
    const engine::UnitRecord& stored = tag == "FCU-07" ? project.ce : project.ve;
    project.window->LoadUnitData({tag == "FCU-07" ? "FCU-08" : "FCU-07"});
    project.bed.messages.shown.clear();
    project.window->LoadUnitData({tag.toStdString()});

    QCOMPARE(project.Box("cboRange")->Value(), range);
    QCOMPARE(project.Box("cboPS")->Value(), k60Hz);
    QCOMPARE(Ticked(Find<CheckListBox>(project.w(), "lstOption")), kStoredOptions);
    QCOMPARE(Ticked(Find<CheckListBox>(project.w(), "lstSQ")), kStoredRequests);
    QCOMPARE(GridText(project.w(), 2, 1), QString("03"));
    // The unit in the editor is the record as stored: its range and every flag.
    QCOMPARE(engine::EncodeRecord(project.window->Unit()), engine::EncodeRecord(stored));
    QVERIFY2(project.bed.messages.shown.empty(), qPrintable(project.bed.messages.Texts().join(" | ")));
    if (!multiUnit) { // the options frame shows the stored choices too
        project.window->OpenOptions();
        QCOMPARE(Ticked(Find<CheckListBox>(project.w(), "lstOption")), kStoredOptions);
        QCOMPARE(Ticked(Find<CheckListBox>(project.w(), "lstSQ")), kStoredRequests);
        QCOMPARE(engine::EncodeRecord(project.window->Unit()), engine::EncodeRecord(stored));
    }
}

void StoredUnitRegionTest::editTellsWhatIsNotOffered_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("offered"); // the region offers the 60 Hz supply
    QTest::newRow("U") << "U" << true;
    QTest::newRow("E") << "E" << false;
    QTest::newRow("G") << "G" << false;
}

void StoredUnitRegionTest::editTellsWhatIsNotOffered() {
    QFETCH(QString, region);
    QFETCH(bool, offered);
    SharedProject project(region);
    QVERIFY(project.window != nullptr);
    RecordingMessages& messages = project.bed.messages;
    const QByteArray before = UnitFile(project.bed.Project("Tower"));
    const QString notOffered =
        "power supply \"220V/1P/60 Hz.\", which the region of this installation does not "
        "offer";

    project.window->LoadUnitData({"FCU-08"});
    messages.shown.clear();
    project.window->Edit();
    QCOMPARE(project.Box("cboRange")->Value(), QString("VE  Vertical Exposed"));
    QCOMPARE(project.Box("cboPS")->Value(), k60Hz);
    if (!offered) {
        QCOMPARE(messages.shown.size(), std::size_t{1});
        QVERIFY2(messages.shown[0].text.startsWith("Unit FCU-08 was stored with the " + notOffered),
                 qPrintable(messages.shown[0].text));
        // Execute, a pick of the unit shown and Update all refuse with the same words; Cancel then leaves
        // the unit file as it was.
        messages.shown.clear();
        messages.answers = {true, true, true, true};
        project.window->Execute();
        QCOMPARE(GridText(project.w(), 2, 1), QString("03"));
        PickRow2(*project.window);
        QVERIFY(!project.window->Update());
        QVERIFY(project.bed.state.EditMode == "Edit");
        QVERIFY2(messages.Texts().filter(notOffered).size() >= 2, qPrintable(messages.Texts().join(" | ")));
        project.window->Cancel();
        QCOMPARE(UnitFile(project.bed.Project("Tower")), before);

        // The engineer chooses the supply the region offers: the unit is selected anew on it and keeps its
        // range, and the options that supply offers.
        project.window->LoadUnitData({"FCU-08"});
        project.window->Edit();
        project.Box("cboPS")->SetValue(k50Hz);
    } else {
        QVERIFY2(messages.Texts().filter("not offer").isEmpty(), qPrintable(messages.Texts().join(" | ")));
    }
    messages.answers = {true, true, true, true};
    project.window->Execute();
    QVERIFY2(!GridText(project.w(), 2, 1).isEmpty(), qPrintable(messages.Texts().join(" | ")));
    PickRow2(*project.window);
    QVERIFY2(project.window->Update(), qPrintable(messages.Texts().join(" | ")));

    const auto edited = engine::FindUnitRecord(project.bed.Project("Tower"), "FCU-08");
    QVERIFY(edited.has_value());
    QCOMPARE(QString::fromStdString(edited->range), QString("VE"));
    QCOMPARE(QString::fromStdString(edited->ps).trimmed(), offered ? k60Hz : k50Hz);
    const OptionFlags flags = FlagsOf(*edited);
    QVERIFY(flags.Opt(1));
    QCOMPARE(static_cast<bool>(flags.Opt(6)), offered); // the 60 Hz enclosure only where 60 Hz is chosen
    QVERIFY(flags.Sq(1));
    const auto other = engine::FindUnitRecord(project.bed.Project("Tower"), "FCU-07");
    QVERIFY(other.has_value());
    QCOMPARE(engine::EncodeRecord(*other), engine::EncodeRecord(project.ce));
}

void StoredUnitRegionTest::optionsFrameKeepsTheStoredChoicesUntilAnotherSupply_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("step"); // what the engineer does before choosing another supply
    for (const QString region : {"E", "G"}) {
        for (const QString step : {"O.K.", "range and O.K.", "Execute"}) {
            QTest::newRow(qPrintable(region + " " + step)) << region << step;
        }
    }
}

// Where the region offers no 60 Hz supply its lists hold none of the unit's 60 Hz items. The editor shows the
// unit's own choices; confirming them with the options frame's O.K. (also after another range is chosen
// while the frame is open) or with Execute, which reads the lists before it refuses, keeps them, so that the
// supply the engineer then chooses carries every item that supply offers.
void StoredUnitRegionTest::optionsFrameKeepsTheStoredChoicesUntilAnotherSupply() {
    QFETCH(QString, region);
    QFETCH(QString, step);
    SharedProject project(region);
    QVERIFY(project.window != nullptr);
    auto* options = Find<CheckListBox>(project.w(), "lstOption");
    auto* requests = Find<CheckListBox>(project.w(), "lstSQ");
    project.window->LoadUnitData({"FCU-08"});
    project.window->Edit();
    QCOMPARE(Ticked(options), kStoredOptions);
    QCOMPARE(Ticked(requests), kStoredRequests);
    if (step == "Execute") {
        project.bed.messages.answers = {true, true, true, true};
        project.window->Execute();
        QVERIFY2(!project.bed.messages.Texts().filter("does not offer").isEmpty(),
                 qPrintable(project.bed.messages.Texts().join(" | ")));
    } else {
        project.window->OpenOptions();
        if (step == "range and O.K.") { // the range box stays in sight above the open frame
            project.Box("cboRange")->SetValue("CE  Ceiling Exposed");
        }
        QCOMPARE(Ticked(options), kStoredOptions);
        QCOMPARE(Ticked(requests), kStoredRequests);
        QVERIFY(project.window->ConfirmOptions());
    }
    QVERIFY2(project.bed.messages.Texts().filter("Conflict").isEmpty(),
             qPrintable(project.bed.messages.Texts().join(" | ")));

    project.Box("cboPS")->SetValue(k50Hz);
    QCOMPARE(Ticked(options), QStringList{"Extended Drain Pan"});
    QCOMPARE(Ticked(requests), kStoredRequests);
    const OptionFlags flags = FlagsOf(project.window->Unit());
    QVERIFY(flags.Opt(1));
    QVERIFY(flags.Sq(1));
    QVERIFY(flags.Sq(15));
}

void StoredUnitRegionTest::optionTotalsAreThoseOfTheUnitInTheEditor_data() {
    QTest::addColumn<QString>("region");
    QTest::newRow("E") << "E";
    QTest::newRow("U") << "U";
}

// The stored prices on showing and on Edit, the prices of the pick after it, and none of them for the new
// unit of Add New, whose ticks show 0.00 until its own pick.
void StoredUnitRegionTest::optionTotalsAreThoseOfTheUnitInTheEditor() {
    QFETCH(QString, region);
    UnitWindowTestBed bed;
    bed.state.RegionCode = region.toStdString();
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    bed.WriteProject("Tower", defaults);
    WriteUnits(bed.Project("Tower"), {StoredUnit("S-1", "CB", defaults)});
    auto window = bed.Open("Tower");
    QVERIFY(window != nullptr);
    auto* options = Find<QLabel>(window.get(), "lblMLPOption");
    auto* requests = Find<QLabel>(window.get(), "lblMLPSQ");

    window->LoadUnitData({"S-1"});
    QCOMPARE(options->text(), QString("109.00"));
    QCOMPARE(requests->text(), QString("42.50"));
    window->Edit();
    QVERIFY(!Ticked(Find<CheckListBox>(window.get(), "lstOption")).isEmpty());
    QCOMPARE(options->text(), QString("109.00"));
    QCOMPARE(requests->text(), QString("42.50"));

    bed.messages.answers = {true, true, true, true};
    window->Execute();
    PickRow2(*window);
    const double pickedOptions = rt::Val(window->Unit().OptMLP);
    QVERIFY2(pickedOptions > 0 && pickedOptions != 109, window->Unit().OptMLP.c_str());
    QCOMPARE(options->text(), QString::fromStdString(rt::Format(pickedOptions, "##,##0.00")));
    QVERIFY(window->Update());

    window->AddNew();
    auto* optionList = Find<CheckListBox>(window.get(), "lstOption");
    optionList->SetChecked(Position(optionList, "25mm Al Filter media with Rail"), true);
    auto* requestList = Find<CheckListBox>(window.get(), "lstSQ");
    requestList->SetChecked(Position(requestList, "Powder Coating for Casing"), true);
    QCOMPARE(options->text(), QString("0.00"));
    QCOMPARE(requests->text(), QString("0.00"));
}

void StoredUnitRegionTest::newUnitOnASupplyNotOffered_data() {
    QTest::addColumn<QString>("region");
    QTest::addColumn<bool>("multiUnit");
    QTest::addColumn<bool>("offered"); // the region offers the 60 Hz supply
    for (const bool multiUnit : {false, true}) {
        const QString window = multiUnit ? " multi" : " single";
        QTest::newRow(qPrintable("U" + window)) << "U" << multiUnit << true;
        QTest::newRow(qPrintable("E" + window)) << "E" << multiUnit << false;
        QTest::newRow(qPrintable("G" + window)) << "G" << multiUnit << false;
    }
}

// Add New in a project whose defaults name the 60 Hz supply (made in region U). Where the region does not
// offer it, Execute names it and searches nothing, the candidates of an earlier search went with the
// supply they were listed on, so that a pick stores nothing, and the unit is selected and stored on the
// supply the engineer then chooses.
void StoredUnitRegionTest::newUnitOnASupplyNotOffered() {
    QFETCH(QString, region);
    QFETCH(bool, multiUnit);
    QFETCH(bool, offered);
    UnitWindowTestBed bed;
    bed.state.RegionCode = region.toStdString();
    bed.WriteProject("Tower", MadeInRegionU());
    auto window = bed.Open("Tower", multiUnit ? kMultiUnitWindow : kSingleUnitWindow);
    QVERIFY(window != nullptr);
    QWidget* w = window.get();
    auto* supply = Find<ChoiceBox>(w, "cboPS");
    // An earlier search on the 50 Hz supply leaves its candidates in the grid.
    window->AddNew();
    supply->SetValue(k50Hz);
    bed.messages.answers = {true, true, true, true};
    window->Execute();
    QVERIFY(!GridText(w, 2, 1).isEmpty());

    window->AddNew();
    Find<QLineEdit>(w, "txtUnitTag")->setText("T3");
    QCOMPARE(supply->Value(), k60Hz);
    bed.messages.shown.clear();
    bed.messages.answers = {true, true, true, true};
    window->Execute();
    const QString named = "The new unit T3 has the power supply \"220V/1P/60 Hz.\", which the region of this "
                          "installation does not offer.";
    if (!offered) {
        QCOMPARE(bed.messages.shown.size(), std::size_t{1});
        QVERIFY2(bed.messages.shown[0].text.startsWith(named), qPrintable(bed.messages.shown[0].text));
        bed.messages.shown.clear();
        QCOMPARE(GridText(w, 3, 1), QString());
        Find<QTableWidget>(w, "fgModel")->setCurrentCell(3, 1);
        window->Pick();
        if (!multiUnit) {
            QVERIFY(!window->Update());
            QVERIFY2(bed.messages.Texts().filter(named).size() == 1,
                     qPrintable(bed.messages.Texts().join(" | ")));
        }
        QVERIFY(engine::ReadUnitFile(bed.Project("Tower")).records.empty());
        QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Add"));
        bed.messages.shown.clear();
        supply->SetValue(k50Hz);
        bed.messages.answers = {true, true, true, true};
        window->Execute();
    }
    QVERIFY2(bed.messages.Texts().filter("not offer").isEmpty(),
             qPrintable(bed.messages.Texts().join(" | ")));
    QVERIFY2(!GridText(w, 2, 1).isEmpty(), qPrintable(bed.messages.Texts().join(" | ")));
    PickRow2(*window);
    if (!multiUnit) {
        QVERIFY2(window->Update(), qPrintable(bed.messages.Texts().join(" | ")));
    }
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "T3");
    QVERIFY2(stored.has_value(), qPrintable(bed.messages.Texts().join(" | ")));
    QCOMPARE(QString::fromStdString(stored->ps).trimmed(), offered ? k60Hz : k50Hz);
}

QTEST_MAIN(StoredUnitRegionTest)
#include "StoredUnitRegionTest.moc"

// The unit list, opening a stored unit, Edit and Delete, on unit files written for the test.
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/FailingFileCalls.h"
#include "tests/fixtures/GridFit.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"
#include "selection/store/StoredForm.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QRadioButton>
#include <QTabBar>

#include <cerrno>
#include <fstream>
#include <sstream>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class UnitStoreListTest : public QObject {
    Q_OBJECT

private slots:
    void listShowsTheUnitsOfTheFile();
    void longTagsAndLocationsShowWhole();
    void doubleClickShowsTheUnit();
    void explorerNodeOpensItsOwnUnit();
    void quickSelection();
    void tagNoLongerStoredShowsNothing();
    void unitDeletedByAnotherCopyIsTakenOffTheList_data();
    void unitDeletedByAnotherCopyIsTakenOffTheList();
    void editKeepsTheTagAndAsksForANewPick();
    void unitsOfOneTagOpenEachAsItself_data();
    void unitsOfOneTagOpenEachAsItself();
    void editOfOneOfTheUnitsOfATagChangesItAlone_data();
    void editOfOneOfTheUnitsOfATagChangesItAlone();
    void deleteRemovesTheUnitOpenedAlone_data();
    void deleteRemovesTheUnitOpenedAlone();
    void editOfAUnitMovedMeanwhileWritesOverItAlone_data();
    void editOfAUnitMovedMeanwhileWritesOverItAlone();
    void unitMovedMeanwhileIsEditedAndDeletedAsItself_data();
    void unitMovedMeanwhileIsEditedAndDeletedAsItself();
    void unitOfATagChangedMeanwhileIsRefused_data();
    void unitOfATagChangedMeanwhileIsRefused();
    void listReadBeforeAChangeOpensItsUnitOrNothing_data();
    void listReadBeforeAChangeOpensItsUnitOrNothing();
    void unitChosenStaysItselfAfterTheWindowsOwnChange_data();
    void unitChosenStaysItselfAfterTheWindowsOwnChange();
    void unitWithoutATagIsNeverSaidGone();
    void deletingTheLastUnitShowsTheDefaults();
    void failedDeleteLeavesFileAndWindow();
};

namespace {

engine::UnitRecord StoredUnit(const std::string& tag) {
    engine::UnitRecord u;
    u.Units = "Imperial";
    u.unitTag = tag;
    u.Loc = "Lobby";
    u.series = "QBRA";
    u.range = "CB";
    u.Type = "Std";
    u.ps = "220V/1P/50 Hz.";
    u.AFR = 400;
    u.esp = 0.1;
    u.Inlet = "Back";
    u.Speed = "High";
    u.CoilType = "CC";
    u.Hand = "Left";
    u.Basis = "SC";
    u.CW = {80, 67, 57, 56, 12000, 9000, "LWT", 45, 55, 2.4, 10};
    u.HW = {60, 50, 95, 70, 0, 0, "WFR", 180, 160, 1.2, 5};
    u.unit = {"Ft", "cfm", "°F", "Btuh", "USgpm", "ft.wg", "in.wg"};
    u.model = "04";
    u.rows = 3;
    u.qty = 2;
    u.CoolHigh = {410, 57.5, 56.5, 12100, 9050, 45, 55.2, 2.41, 8.3};
    u.CoolMedium = {350, 58, 57, 11000, 8500, 45, 55, 2.2, 7};
    u.SoundHigh.levels[engine::SoundSpectrum::kOverall] = 41;
    u.UnitMLP = "1200.5";
    u.OptMLP = "100";
    u.SQMlp = "SQ";
    u.Selected = true;
    return u;
}

// A unit file of the given records; an empty unit stands for a record of zero bytes.
void WriteUnitFile(const engine::ProjectFiles& project, const std::vector<engine::UnitRecord>& units) {
    std::ofstream file(project.UnitsPath(), std::ios::binary | std::ios::trunc);
    for (const engine::UnitRecord& unit : units) {
        file << (unit.unitTag.empty() ? std::string(engine::UnitRecord::kRecordLength, '\0')
                                      : engine::EncodeRecord(unit));
    }
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct ListBed {
    ListBed() {
        bed.WriteProject("Tower", QbraImperialVc());
        engine::UnitRecord second = StoredUnit("U2");
        second.series = "KRVE";
        second.range = "CC";
        second.Type = "DC";
        second.CoilType = "HC";
        second.Speed = "mid";
        second.ps = "208/230 60 Hz.";
        second.Selected = false;
        second.UnitMLP = "";
        second.OptMLP = "";
        second.SQMlp = "";
        engine::UnitRecord third = StoredUnit("U3");
        third.Speed = "Fast";
        third.Type = "XX";
        WriteUnitFile(bed.Project("Tower"), {StoredUnit("U1"), engine::UnitRecord{}, second, third});
        window = bed.Open("Tower");
        Activate(window.get());
        tabs = Find<QTabWidget>(window.get(), "sstFCU");
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0); // the list comes forward and is built
    }
    QString Cell(int row, int column) const {
        const QTableWidgetItem* item = Find<QTableWidget>(window.get(), "fgSelect")->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    void ClickRow(int row) {
        auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row, 1)).center());
    }

    UnitWindowTestBed bed;
    std::unique_ptr<frmFCUSelect> window;
    QTabWidget* tabs = nullptr;
};

} // namespace

void UnitStoreListTest::listShowsTheUnitsOfTheFile() {
    ListBed list;
    auto* grid = Find<QTableWidget>(list.window.get(), "fgSelect");
    QCOMPARE(grid->rowCount(), 5); // heading, three units, one blank row
    const QStringList first{"1",  "U1          ", "Lobby               ", "QBRA ", "CB",
                            "04", "Standard",     "Cooling Only",         "410",   "2",
                            "SQ"}; // a special request on request: the total reads "SQ"
    for (int column = 0; column < 11; ++column) {
        QCOMPARE(list.Cell(1, column), first[column]);
    }
    QCOMPARE(list.Cell(2, 0), QString("2")); // numbered without the empty record
    QCOMPARE(list.Cell(2, 6), QString("District Cool"));
    QCOMPARE(list.Cell(2, 7), QString("Cooling+Heating"));
    QCOMPARE(list.Cell(2, 8), QString("350")); // "mid" is the medium speed
    QCOMPARE(list.Cell(2, 10), QString("00.00"));
    QCOMPARE(list.Cell(3, 6), QString());
    QCOMPARE(list.Cell(3, 8), QString());
    QCOMPARE(grid->item(1, 1)->foreground().color(), QColor(0, 0, 0));
    QCOMPARE(grid->item(2, 1)->foreground().color(), QColor(0, 0, 255)); // not selected for reports
    QCOMPARE(list.Cell(4, 1), QString());
    QCOMPARE(Find<ChoiceBox>(list.window.get(), "cboUnitTag")->Items(),
             (QStringList{"U1          ", "U2          ", "U3          "}));
    QVERIFY(Find<QWidget>(list.window.get(), "fraQuick")->isEnabled());

    // Listed again from a file of fewer units, in another order and marks: nothing of the list before
    // stays behind in the rows it keeps.
    engine::UnitRecord unmarked = StoredUnit("U1");
    unmarked.Selected = false;
    WriteUnitFile(list.bed.Project("Tower"), {StoredUnit("U4"), unmarked});
    list.tabs->setCurrentIndex(1);
    list.tabs->setCurrentIndex(0);
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(list.Cell(1, 1), QString("U4          "));
    QCOMPARE(grid->item(1, 1)->foreground().color(), QColor(0, 0, 0));
    QCOMPARE(list.Cell(2, 0), QString("2"));
    QCOMPARE(list.Cell(2, 8), QString("410"));
    QCOMPARE(grid->item(2, 1)->foreground().color(), QColor(0, 0, 255));
    for (int column = 0; column < 11; ++column) {
        QCOMPARE(list.Cell(3, column), QString());
        QCOMPARE(grid->item(3, column)->data(Qt::ForegroundRole), QVariant());
    }
}

// The tags and locations are stored padded to their fields' widths; a long one listed after shorter ones
// still shows whole, as do those of a list made anew from other units.
void UnitStoreListTest::longTagsAndLocationsShowWhole() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraImperialVc());
    engine::UnitRecord longer = StoredUnit("LONGTAG-1234");
    longer.Loc = "Level 12 plant rm W4";
    WriteUnitFile(bed.Project("Tower"), {StoredUnit("U1"), longer});
    auto window = bed.Open("Tower");
    Activate(window.get());
    auto* tabs = Find<QTabWidget>(window.get(), "sstFCU");
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    auto* grid = Find<QTableWidget>(window.get(), "fgSelect");
    QCOMPARE(grid->item(2, 1)->text(), QString("LONGTAG-1234"));
    QTRY_VERIFY2(selvane::testing::CheckGridFit(*grid).isEmpty(),
                 qPrintable(selvane::testing::CheckGridFit(*grid).join("\n")));

    engine::UnitRecord other = StoredUnit("TOWER-B-0042");
    other.Loc = "Roof plant room east";
    WriteUnitFile(bed.Project("Tower"), {StoredUnit("U2"), StoredUnit("U3"), other});
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QCOMPARE(grid->item(3, 1)->text(), QString("TOWER-B-0042"));
    QTRY_VERIFY2(selvane::testing::CheckGridFit(*grid).isEmpty(),
                 qPrintable(selvane::testing::CheckGridFit(*grid).join("\n")));
}

// A double click on a row opens its unit, reading the unit file once, and brings the editor forward with it.
void UnitStoreListTest::doubleClickShowsTheUnit() {
    ListBed list;
    list.ClickRow(2);
    QCOMPARE(QString::fromStdString(list.window->ChosenTag()).trimmed(), QString("U2"));
    auto* grid = Find<QTableWidget>(list.window.get(), "fgSelect");
    {
        const selvane::testing::FailingFileCall secondRead(list.bed.Project("Tower").UnitsPath(),
                                                           selvane::testing::FileCall::Open, EIO, 1);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           grid->visualItemRect(grid->item(2, 1)).center());
        QVERIFY2(!secondRead.Failed(), "the unit file was read twice");
    }
    QWidget* w = list.window.get();
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(w, "txtUnitTag")->text(), QString("U2"));
    QCOMPARE(Find<ChoiceBox>(w, "cboSeries")->Value(), QString("KRVE"));
    QCOMPARE(Find<ChoiceBox>(w, "cboRange")->Value(), QString("CC  Cassette "));
    QCOMPARE(Find<ChoiceBox>(w, "cboPS")->Value(), QString("208/230 60 Hz."));
    QCOMPARE(Find<ChoiceBox>(w, "cboSpeed")->Value(), QString("Medium"));
    QCOMPARE(list.window->Unit().Speed, std::string("Medium"));
    QVERIFY(Find<QRadioButton>(w, "optSensible")->isChecked());
    QVERIFY(Find<QRadioButton>(w, "optHWFR")->isChecked());
    QCOMPARE(Find<QTableWidget>(w, "fgModel")->rowCount(), 8);
    QCOMPARE(GridText(w, 2, 1), QString("04"));
    QCOMPARE(GridText(w, 2, 3), QString("350"));
    QCOMPARE(GridText(w, 3, 1), QString());
    QVERIFY(Find<QWidget>(w, "cmdPrint")->isEnabled());
    QCOMPARE(Find<QLabel>(w, "lblMLP")->text(), QString("00.00"));

    list.tabs->setCurrentIndex(0);
    list.ClickRow(1);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
    QCOMPARE(Find<QLabel>(w, "lblMLP")->text(), QString("SQ"));
    QCOMPARE(GridText(w, 2, 12), QString("1,200.50"));
    QCOMPARE(Find<QLineEdit>(w, "txtTol1")->text(), QString()); // the record keeps no tolerances
}

void UnitStoreListTest::explorerNodeOpensItsOwnUnit() {
    ListBed list;
    list.ClickRow(2);
    list.window->LoadUnitData({"U1          "});
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtUnitTag")->text().trimmed(), QString("U1"));
    QCOMPARE(list.window->Unit().unitTag, std::string("U1"));
}

void UnitStoreListTest::quickSelection() {
    ListBed list;
    auto* quick = Find<QAbstractButton>(list.window.get(), "Command3");
    quick->click();
    QCOMPARE(list.tabs->currentIndex(), 0); // nothing chosen: nothing happens
    Find<ChoiceBox>(list.window.get(), "cboUnitTag")->SetEntry(2);
    quick->click();
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtUnitTag")->text().trimmed(), QString("U3"));
}

void UnitStoreListTest::tagNoLongerStoredShowsNothing() {
    ListBed list;
    list.window->LoadUnitData({"U1"});
    QVERIFY(Find<QLabel>(list.window.get(), "lblMLP")->text() != QString("0.00"));
    list.window->LoadUnitData({"GONE"});
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtUnitTag")->text(), QString());
    QCOMPARE(GridText(list.window.get(), 2, 1), QString());
    QCOMPARE(Find<QLabel>(list.window.get(), "lblMLP")->text(), QString("0.00")); // not U1's price
    QVERIFY(list.window->Unit().unitTag.empty());
    list.window->Edit();
    list.window->Delete();
    QVERIFY(list.bed.state.EditMode.empty());
    QVERIFY(list.bed.messages.shown.empty());
}

void UnitStoreListTest::unitDeletedByAnotherCopyIsTakenOffTheList_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"DoubleClick", "EditorTab", "QuickSelection"}) {
        QTest::newRow(way) << QString::fromLatin1(way);
    }
}

// Another copy of the program deletes U2 while the list shows it. Opening U2 from the list, by any of its
// ways, says that it is gone in the explorer's words, drops its row (and its Quick Selection item), leaves
// the list in front with nothing of U2, nor of U1 shown before, in the editor, and has the explorer list the
// project again. The other units open as before.
void UnitStoreListTest::unitDeletedByAnotherCopyIsTakenOffTheList() {
    QFETCH(QString, way);
    ListBed list;
    list.window->LoadUnitData({"U1"});
    list.tabs->setCurrentIndex(0);
    QStringList relisted;
    list.bed.state.Windows.UnitsChanged = [&](const std::string& project) {
        relisted << QString::fromStdString(project);
    };
    QCOMPARE(list.Cell(2, 1), QString("U2          "));
    const engine::ProjectFiles project = list.bed.Project("Tower");
    selvane::testing::ChildProcess otherCopy([&] {
        engine::UnitRecord gone;
        gone.unitTag = "U2";
        DeleteUnit(project, gone);
        return 0;
    });
    QCOMPARE(otherCopy.Wait(), 0);

    auto* grid = Find<QTableWidget>(list.window.get(), "fgSelect");
    if (way == "QuickSelection") {
        Find<ChoiceBox>(list.window.get(), "cboUnitTag")->SetEntry(1);
        Find<QAbstractButton>(list.window.get(), "Command3")->click();
    } else {
        list.ClickRow(2);
        if (way == "DoubleClick") {
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                               grid->visualItemRect(grid->item(2, 1)).center());
        } else {
            QTabBar* bar = list.tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        }
    }

    QCOMPARE(list.bed.messages.Texts(),
             QStringList{"The unit \"U2\" is no longer in the project \"Tower\"; it is taken off the list."});
    QCOMPARE(list.bed.messages.shown[0].icon, WindowMessage::Icon::Information);
    QCOMPARE(list.tabs->currentIndex(), 0);
    QCOMPARE(grid->rowCount(), 4); // heading, U1, U3, blank
    QCOMPARE(list.Cell(1, 1), QString("U1          "));
    QCOMPARE(list.Cell(2, 1), QString("U3          "));
    QCOMPARE(list.Cell(3, 1), QString());
    QCOMPARE(Find<ChoiceBox>(list.window.get(), "cboUnitTag")->Items(),
             (QStringList{"U1          ", "U3          "}));
    QVERIFY(list.window->Unit().unitTag.empty());
    QCOMPARE(relisted, QStringList{"Tower"});
    // The editor shows the project defaults (ESP 0, U1's 0.1) with no tag, quantity, location or unit row.
    list.tabs->setCurrentIndex(1);
    QVERIFY(list.bed.messages.shown.size() == 1);
    for (const char* box : {"txtUnitTag", "txtQty", "txtUnitLoc"}) {
        QCOMPARE(Find<QLineEdit>(list.window.get(), box)->text(), QString());
    }
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtESP")->text(), QString("0"));
    QVERIFY(Find<QRadioButton>(list.window.get(), "optAFR")->isChecked()); // U1's basis was SC
    QCOMPARE(GridText(list.window.get(), 2, 1), QString());
    QCOMPARE(GridText(list.window.get(), 2, 3), QString());
    QCOMPARE(Find<QLabel>(list.window.get(), "lblMLP")->text(), QString("0.00"));
    list.tabs->setCurrentIndex(0);

    // The row in U2's place now opens U3.
    list.bed.messages.shown.clear();
    list.ClickRow(2);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 1)).center());
    QVERIFY(list.bed.messages.shown.empty());
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtUnitTag")->text(), QString("U3"));
}

void UnitStoreListTest::editKeepsTheTagAndAsksForANewPick() {
    ListBed list;
    list.window->LoadUnitData({"U1"});
    QWidget* w = list.window.get();
    list.window->Edit();
    QCOMPARE(QString::fromStdString(list.bed.state.EditMode), QString("Edit"));
    QVERIFY(Find<QLineEdit>(w, "txtUnitTag")->isReadOnly());
    QVERIFY(!list.tabs->isTabEnabled(0));
    QCOMPARE(Find<QLineEdit>(w, "txtTol1")->text(), QString("10")); // the defaults' tolerances
    QCOMPARE(Find<QLineEdit>(w, "txtTol2")->text(), QString("15"));
    list.window->Update();
    QCOMPARE(list.bed.messages.Texts(), QStringList{"Please re-execute and select a model to proceed"});
    list.window->Defaults();
    QCOMPARE(Find<QLineEdit>(w, "txtUnitTag")->text().trimmed(), QString("U1")); // not the defaults' tag

    // Execute, pick and Update replace the unit in place; the other records keep their bytes.
    const std::string before = FileBytes(list.bed.Project("Tower").UnitsPath());
    list.bed.messages.shown.clear();
    list.window->Execute();
    auto* grid = Find<QTableWidget>(w, "fgModel");
    QVERIFY(!GridText(w, 2, 1).isEmpty());
    grid->setCurrentCell(2, 1);
    list.window->Pick();
    list.window->Update();
    QVERIFY2(list.bed.messages.Texts().contains("Unit Tag U1           is saved"),
             qPrintable(list.bed.messages.Texts().join(" | ")));
    const std::string after = FileBytes(list.bed.Project("Tower").UnitsPath());
    constexpr std::size_t length = engine::UnitRecord::kRecordLength;
    QCOMPARE(after.size(), before.size());
    QVERIFY(after.substr(0, length) != before.substr(0, length));
    QVERIFY(after.substr(length) == before.substr(length));
    QVERIFY(!Find<QLineEdit>(w, "txtUnitTag")->isReadOnly());
    QVERIFY(list.bed.state.EditMode.empty());
}

namespace {

// A unit file holding two units of one tag, as a file put together by hand or an import of an earlier
// version leaves it: U1 "First unit" of quantity 2, U2, a record of zero bytes, U1 "Second unit" of
// quantity 5.
struct SharedTagBed : ListBed {
    explicit SharedTagBed(std::vector<engine::UnitRecord> file = {Tagged("First unit", 2), StoredUnit("U2"),
                                                                  engine::UnitRecord{},
                                                                  Tagged("Second unit", 5)})
        : units(std::move(file)) {
        WriteUnitFile(Project(), units);
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
    }
    engine::ProjectFiles Project() const { return bed.Project("Tower"); }
    // The list row of the first U1 (1) or the second (3).
    static int RowOf(int which) { return which == 1 ? 1 : 3; }
    // The record of the first U1 (0) or the second (3).
    static std::size_t RecordOf(int which) { return which == 1 ? 0 : 3; }
    void DoubleClickRow(int row) {
        ClickRow(row);
        auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualItemRect(list->item(row, 1)).center());
    }
    // The unit of the list's row opened by one of its ways: "DoubleClick", "QuickSelection" (its entry and
    // the arrow), "EditorTab" (the row clicked, then the details tab), or "ExplorerNode" (the row clicked,
    // then the unit opened as the explorer's node of the file read now names it).
    void Open(const QString& way, int row) {
        QWidget* w = window.get();
        if (way == "QuickSelection") {
            Find<ChoiceBox>(w, "cboUnitTag")->SetEntry(row - 1);
            Find<QAbstractButton>(w, "Command3")->click();
            return;
        }
        if (way == "DoubleClick") {
            DoubleClickRow(row);
            return;
        }
        ClickRow(row);
        if (way == "EditorTab") {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        } else {
            window->LoadUnitData(ListedUnitOf(UnitListRows(Project())[static_cast<std::size_t>(row) - 1]));
        }
    }
    static engine::UnitRecord Tagged(const char* location, std::int16_t quantity) {
        engine::UnitRecord unit = StoredUnit("U1");
        unit.Loc = location;
        unit.qty = quantity;
        return unit;
    }
    // The unit file's records as written, the record of zero bytes included.
    std::vector<std::string> Records() const {
        const std::string bytes = FileBytes(Project().UnitsPath());
        std::vector<std::string> records;
        for (std::size_t at = 0; at < bytes.size(); at += engine::UnitRecord::kRecordLength) {
            records.push_back(bytes.substr(at, engine::UnitRecord::kRecordLength));
        }
        return records;
    }
    // The unit file's lines as the engineer tells its units apart: "<tag> <location> <quantity>".
    QStringList Summary() const {
        QStringList lines;
        for (const engine::UnitRecord& unit : engine::ReadUnitFile(Project()).records) {
            lines << QString::fromStdString(engine::TextAsShown(unit.unitTag) + " " +
                                            engine::TextAsShown(unit.Loc) + " " + std::to_string(unit.qty));
        }
        return lines;
    }
    // Another copy of the program deletes, or changes the location of, the `occurrence`-th U1.
    void MeanwhileDelete(std::size_t occurrence) const {
        const engine::UnitRecord there = *engine::FindUnitRecord(Project(), "U1", occurrence);
        QVERIFY(!DeleteUnit(Project(), there, occurrence).changedMeanwhile);
    }
    void MeanwhileChange(std::size_t occurrence) const {
        engine::UnitRecord there = *engine::FindUnitRecord(Project(), "U1", occurrence);
        there.Loc = engine::TextAsShown(there.Loc) + " changed";
        QCOMPARE(StoreUnit(Project(), there, "Edit", 46000, std::nullopt, occurrence).outcome,
                 StoreOutcome::Stored);
    }
    // Edit of the unit shown, its quantity typed, Execute and the pick of the first candidate.
    void EditAndPick(const QString& quantity) {
        window->Edit();
        Find<QLineEdit>(window.get(), "txtQty")->setText(quantity);
        window->Execute();
        QVERIFY(!GridText(window.get(), 2, 1).isEmpty());
        Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
        window->Pick();
    }
    // Every row of the list opens the unit it lists.
    void EveryRowOpensItsUnit() {
        const auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        for (int row = 1; row < list->rowCount() - 1; ++row) {
            tabs->setCurrentIndex(0);
            DoubleClickRow(row);
            QCOMPARE(Find<QLineEdit>(window.get(), "txtUnitLoc")->text(), Cell(row, 2).trimmed());
        }
    }

    const std::vector<engine::UnitRecord> units;
};

// Three units of U1 and U2.
std::vector<engine::UnitRecord> ThreeOfATag() {
    return {SharedTagBed::Tagged("First unit", 2), SharedTagBed::Tagged("Second unit", 5), StoredUnit("U2"),
            SharedTagBed::Tagged("Third unit", 7)};
}

// Two units of U1 and U2.
std::vector<engine::UnitRecord> TwoOfATag() {
    return {SharedTagBed::Tagged("First unit", 2), StoredUnit("U2"), SharedTagBed::Tagged("Second unit", 5)};
}

// No message speaks of a unit as deleted or gone, and none asks to save over another's change.
void SaysNothingGone(const QStringList& texts) {
    for (const QString& text : texts) {
        QVERIFY2(!text.contains("no longer") && !text.contains("deleted") && !text.contains("Save over"),
                 qPrintable(text));
    }
}

void AddWhichColumn() {
    QTest::addColumn<int>("which");
    QTest::newRow("first U1") << 1;
    QTest::newRow("second U1") << 2;
}

} // namespace

void UnitStoreListTest::unitsOfOneTagOpenEachAsItself_data() {
    AddWhichColumn();
}

// Each row of the list, each entry of the Quick Selection and each explorer node of a tag that several
// units carry opens its own unit.
void UnitStoreListTest::unitsOfOneTagOpenEachAsItself() {
    QFETCH(int, which);
    SharedTagBed list;
    QWidget* w = list.window.get();
    const QString location = which == 1 ? "First unit" : "Second unit";
    const QString quantity = which == 1 ? "2" : "5";
    QCOMPARE(list.Cell(SharedTagBed::RowOf(which), 1), QString("U1          "));
    list.DoubleClickRow(SharedTagBed::RowOf(which));
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), location);
    QCOMPARE(Find<QLineEdit>(w, "txtQty")->text(), quantity);

    list.window->LoadUnitData({"U2"});
    list.tabs->setCurrentIndex(0);
    Find<ChoiceBox>(w, "cboUnitTag")->SetEntry(SharedTagBed::RowOf(which) - 1);
    Find<QAbstractButton>(w, "Command3")->click();
    QCOMPARE(list.tabs->currentIndex(), 1);
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), location);

    list.window->LoadUnitData({"U2"});
    list.window->LoadUnitData(
        {"U1", static_cast<std::size_t>(which),
         engine::DigestOf(engine::EncodeRecord(list.units[SharedTagBed::RecordOf(which)]))});
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), location);
    QCOMPARE(Find<QLineEdit>(w, "txtQty")->text(), quantity);
    QVERIFY(list.bed.messages.shown.empty());
}

void UnitStoreListTest::editOfOneOfTheUnitsOfATagChangesItAlone_data() {
    AddWhichColumn();
}

// Edit, Execute, a pick and Update of one U1 write over that unit alone, and say so at the Edit and at the
// Update; another copy's change of the other U1 meanwhile is no change of this unit, and asks nothing.
void UnitStoreListTest::editOfOneOfTheUnitsOfATagChangesItAlone() {
    QFETCH(int, which);
    SharedTagBed list;
    QWidget* w = list.window.get();
    const std::vector<std::string> before = list.Records();
    list.DoubleClickRow(SharedTagBed::RowOf(which));
    list.window->Edit();
    const QString note =
        QStringLiteral("2 units of this project carry the Unit Tag U1: the %1 of them in the list "
                       "of units is changed; the other stays as it is.")
            .arg(which == 1 ? "first" : "second");
    QCOMPARE(list.bed.messages.Texts(), QStringList{note});
    Find<QLineEdit>(w, "txtQty")->setText("3");
    list.window->Execute();
    QVERIFY(!GridText(w, 2, 1).isEmpty());
    Find<QTableWidget>(w, "fgModel")->setCurrentCell(2, 1);
    list.window->Pick();
    engine::UnitRecord other = SharedTagBed::Tagged(which == 1 ? "Second unit" : "First unit", 9);
    QCOMPARE(
        StoreUnit(list.Project(), other, "Edit", 46000, std::nullopt, 3 - static_cast<std::size_t>(which))
            .outcome,
        StoreOutcome::Stored);
    list.bed.messages.shown.clear();
    QVERIFY(list.window->Update());
    QCOMPARE(list.bed.messages.Texts().last(), "Unit Tag U1           is saved. " + note);

    const std::vector<std::string> after = list.Records();
    QCOMPARE(after.size(), before.size());
    const std::size_t edited = SharedTagBed::RecordOf(which);
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (k == edited) {
            const auto unit = engine::DecodeRecord<engine::UnitRecord>(after[k]);
            QCOMPARE(unit.qty, std::int16_t{3});
            QCOMPARE(QString::fromStdString(unit.Loc),
                     which == 1 ? QString("First unit") : QString("Second unit"));
        } else if (k == SharedTagBed::RecordOf(3 - which)) {
            QCOMPARE(after[k], engine::EncodeRecord(other));
        } else {
            QCOMPARE(after[k], before[k]);
        }
    }
}

void UnitStoreListTest::deleteRemovesTheUnitOpenedAlone_data() {
    AddWhichColumn();
}

// Delete of one U1 names it in its question, removes it alone (and the record of zero bytes) and shows the
// first unit left; the other U1 and U2 keep their bytes.
void UnitStoreListTest::deleteRemovesTheUnitOpenedAlone() {
    QFETCH(int, which);
    SharedTagBed list;
    const std::vector<std::string> before = list.Records();
    list.DoubleClickRow(SharedTagBed::RowOf(which));
    list.bed.messages.answers = {false};
    list.window->Delete();
    QCOMPARE(list.bed.messages.Texts(),
             QStringList{QStringLiteral(
                             "Are you sure you want to delete U1          \r\n2 units of this project carry "
                             "the Unit Tag U1: the %1 of them in the list of units is deleted; the "
                             "other stays as it is.")
                             .arg(which == 1 ? "first" : "second")});
    QCOMPARE(list.bed.messages.shown[0].icon, WindowMessage::Icon::None);
    QCOMPARE(list.Records(), before);
    list.window->Delete();
    const std::vector<std::string> expected =
        which == 1 ? std::vector{before[1], before[3]} : std::vector{before[0], before[1]};
    QCOMPARE(list.Records(), expected);
    QCOMPARE(list.tabs->currentIndex(), 0);
    QCOMPARE(list.window->Unit(), engine::DecodeRecord<engine::UnitRecord>(expected[0]));
    QCOMPARE(list.Cell(1, 1).trimmed(), QString(which == 1 ? "U2" : "U1"));
    QCOMPARE(list.Cell(2, 1).trimmed(), QString(which == 1 ? "U1" : "U2"));

    // The U1 left is the tag's only unit: its Delete says nothing more than any.
    list.bed.messages.shown.clear();
    list.bed.messages.answers = {false};
    list.window->LoadUnitData({"U1"});
    list.window->Delete();
    QCOMPARE(list.bed.messages.Texts(), QStringList{"Are you sure you want to delete U1          "});
}

void UnitStoreListTest::editOfAUnitMovedMeanwhileWritesOverItAlone_data() {
    QTest::addColumn<int>("twoOrThree"); // units of U1 in the file
    QTest::addColumn<int>("row");        // the row of the unit edited
    QTest::addColumn<bool>("deleted");   // the first U1 deleted meanwhile, else changed
    QTest::addColumn<QStringList>("file");
    QTest::addColumn<QString>("said");
    QTest::newRow("second of three, the first deleted")
        << 3 << 2 << true << QStringList{"U1 Second unit 3", "U2 Lobby 2", "U1 Third unit 7"}
        << "Unit Tag U1           is saved. 2 units of this project carry the Unit Tag U1: the first of them "
           "in "
           "the list of units is changed; the other stays as it is.";
    QTest::newRow("third of three, the first changed")
        << 3 << 4 << false
        << QStringList{"U1 First unit changed 2", "U1 Second unit 5", "U2 Lobby 2", "U1 Third unit 3"}
        << "Unit Tag U1           is saved. 3 units of this project carry the Unit Tag U1: the third of them "
           "in "
           "the list of units is changed; the others stay as they are.";
    QTest::newRow("second of two, the first deleted")
        << 2 << 3 << true << QStringList{"U2 Lobby 2", "U1 Second unit 3"}
        << "Unit Tag U1           is saved";
}

// Another copy of the program deletes or changes the first U1 while another U1 is in Edit: the Update, every
// question answered Yes, writes over the unit edited where it stands now and asks nothing; no other unit
// changes, nothing is said deleted, and each row of the list read again opens the unit it lists.
void UnitStoreListTest::editOfAUnitMovedMeanwhileWritesOverItAlone() {
    QFETCH(int, twoOrThree);
    QFETCH(int, row);
    QFETCH(bool, deleted);
    QFETCH(QStringList, file);
    QFETCH(QString, said);
    SharedTagBed list(twoOrThree == 3 ? ThreeOfATag() : TwoOfATag());
    list.DoubleClickRow(row);
    list.EditAndPick("3");
    deleted ? list.MeanwhileDelete(1) : list.MeanwhileChange(1);
    list.bed.messages.shown.clear();
    QVERIFY(list.window->Update());
    QCOMPARE(list.bed.messages.Texts(), QStringList{said});
    QCOMPARE(list.Summary(), file);
    QVERIFY(list.bed.state.EditMode.empty());
    list.EveryRowOpensItsUnit();
    SaysNothingGone(list.bed.messages.Texts());
}

void UnitStoreListTest::unitMovedMeanwhileIsEditedAndDeletedAsItself_data() {
    QTest::addColumn<bool>("deleting");
    QTest::newRow("Edit") << false;
    QTest::newRow("Delete") << true;
}

// Another copy deletes the first of two U1 while the second is shown: that one, now the only U1, is still in
// the project; its Edit and its Delete act on it and say nothing of a unit gone.
void UnitStoreListTest::unitMovedMeanwhileIsEditedAndDeletedAsItself() {
    QFETCH(bool, deleting);
    SharedTagBed list(TwoOfATag());
    list.DoubleClickRow(3);
    list.MeanwhileDelete(1);
    if (deleting) {
        Find<QAbstractButton>(list.window.get(), "cmdDelete")->click();
        QCOMPARE(list.bed.messages.Texts().value(0), QString("Are you sure you want to delete U1          "));
        QCOMPARE(list.Summary(), QStringList{"U2 Lobby 2"});
    } else {
        list.EditAndPick("4");
        QVERIFY(list.window->Update());
        QCOMPARE(list.Summary(), (QStringList{"U2 Lobby 2", "U1 Second unit 4"}));
    }
    SaysNothingGone(list.bed.messages.Texts());
}

// Another copy changes the U1 in Edit, or deletes it so that another U1 stands in its place: its Update is
// refused as a failure, writes nothing and leaves the edit on screen; the Edit and the Delete of a unit so
// changed before they began are refused the same way, with the same icon, and the window shows no unit.
void UnitStoreListTest::unitOfATagChangedMeanwhileIsRefused_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("refused");
    const QString update = "it was not saved. Please cancel the Edit and open it again from the list.";
    const QString edit = "it was not opened for Edit. Please open it again from the list.";
    const QString remove = "it was not deleted. Please open it again from the list.";
    QTest::newRow("Update after a change") << "Update" << false << update;
    QTest::newRow("Update after its deletion") << "Update" << true << update;
    QTest::newRow("Edit after a change") << "Edit" << false << edit;
    QTest::newRow("Edit after its deletion") << "Edit" << true << edit;
    QTest::newRow("Delete after a change") << "Delete" << false << remove;
    QTest::newRow("Delete after its deletion") << "Delete" << true << remove;
    // The Delete asked, and the unit deleted while the question shows.
    QTest::newRow("Delete asked, then its deletion") << "Delete asked" << true << remove;
}

void UnitStoreListTest::unitOfATagChangedMeanwhileIsRefused() {
    QFETCH(QString, act);
    QFETCH(bool, deleted);
    QFETCH(QString, refused);
    SharedTagBed list(TwoOfATag());
    list.DoubleClickRow(1);
    QWidget* w = list.window.get();
    const auto meanwhile = [&] { deleted ? list.MeanwhileDelete(1) : list.MeanwhileChange(1); };
    if (act == "Update") {
        list.EditAndPick("3");
    }
    if (act == "Delete asked") {
        list.bed.messages.meanwhile = meanwhile;
    } else {
        meanwhile();
    }
    QStringList file = list.Summary();
    if (act == "Delete asked") {
        file.removeFirst(); // by the other copy, while the question shows
    }
    list.bed.messages.shown.clear();
    if (act == "Update") {
        QVERIFY(!list.window->Update());
    } else {
        Find<QAbstractButton>(w, act == "Edit" ? "cmdEdit" : "cmdDelete")->click();
    }
    QVERIFY2(!list.bed.messages.shown.empty(), "nothing was said");
    QCOMPARE(list.bed.messages.Texts().last(),
             "The units of the Unit Tag U1 were changed since this one was shown; " + refused);
    QCOMPARE(list.Summary(), file);
    QCOMPARE(list.bed.messages.shown.back().icon, WindowMessage::Icon::Critical); // one refusal, one icon
    if (act == "Update") {
        QCOMPARE(list.bed.state.EditMode, std::string("Edit"));
        QCOMPARE(Find<QLineEdit>(w, "txtQty")->text(), QString("3"));
    } else {
        QVERIFY(list.bed.state.EditMode.empty());
        QVERIFY(list.window->Unit().unitTag.empty());
    }
    // Told once (after the question of the Delete asked), and listed anew.
    QCOMPARE(list.bed.messages.shown.size(), act == "Delete asked" ? std::size_t{2} : std::size_t{1});
    QCOMPARE(list.Cell(2, 1).trimmed(), deleted ? QString("U1") : QString("U2"));
}

void UnitStoreListTest::listReadBeforeAChangeOpensItsUnitOrNothing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("row");                 // the row opened, as the list read before showed it
    QTest::addColumn<QString>("meanwhile");       // what another copy did since: "Delete 2", "Change 2", ...
    QTest::addColumn<QString>("shown");           // the location of the unit shown; "" for none
    QTest::addColumn<QString>("said");            // "" for nothing
    QTest::addColumn<QStringList>("listedAfter"); // the locations the list shows after the opening
    const QString changed = "The units of the Unit Tag U1 were changed since the list was read; it was not "
                            "opened. Please choose it again from the list.";
    const QStringList withoutTheSecond{"First unit", "Lobby", "Third unit"};
    const QStringList asRead{"First unit", "Second unit", "Lobby", "Third unit"};
    for (const char* way : {"DoubleClick", "QuickSelection", "EditorTab"}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString::fromLatin1(way) + ": " + QString::fromLatin1(name)));
        };
        row("the second deleted, its row") << way << 2 << "Delete 2"
                                           << "" << changed << withoutTheSecond;
        row("the second deleted, the third's row") << way << 4 << "Delete 2"
                                                   << "Third unit"
                                                   << "" << withoutTheSecond;
        row("the second changed, its row")
            << way << 2 << "Change 2"
            << "" << changed << QStringList{"First unit", "Second unit changed", "Lobby", "Third unit"};
        row("the first deleted, the second's row") << way << 2 << "Delete 1"
                                                   << "Second unit"
                                                   << "" << QStringList{"Second unit", "Lobby", "Third unit"};
        row("the first changed, the second's row") << way << 2 << "Change 1"
                                                   << "Second unit"
                                                   << "" << asRead;
        row("every U1 deleted")
            << way << 4 << "Delete 1,Delete 1,Delete 1"
            << ""
            << "The unit \"U1\" is no longer in the project \"Tower\"; it is taken off the list."
            << QStringList{"Lobby"};
    }
}

// Another copy of the program deletes or changes units of U1 while this copy's list, read before, shows
// three of them. A row, or the Quick Selection entry, opens the unit it lists wherever that stands now among
// the units of U1, or, when none of them is that unit any more, opens nothing and says so with a failure's
// icon; the lists are read again where the list was out of date, and the file is left as it was. Each row of
// the list read again opens its unit.
void UnitStoreListTest::listReadBeforeAChangeOpensItsUnitOrNothing() {
    QFETCH(QString, way);
    QFETCH(int, row);
    QFETCH(QString, meanwhile);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QFETCH(QStringList, listedAfter);
    SharedTagBed list(ThreeOfATag());
    QWidget* w = list.window.get();
    int relisted = 0;
    list.bed.state.Windows.UnitsChanged = [&](const std::string&) { ++relisted; };
    const QStringList before{list.Cell(1, 2).trimmed(), list.Cell(2, 2).trimmed(), list.Cell(3, 2).trimmed(),
                             list.Cell(4, 2).trimmed()};
    QCOMPARE(before, (QStringList{"First unit", "Second unit", "Lobby", "Third unit"}));
    for (const QString& action : meanwhile.split(',')) {
        const std::size_t occurrence = action.back().digitValue();
        action.startsWith("Delete") ? list.MeanwhileDelete(occurrence) : list.MeanwhileChange(occurrence);
    }
    const QStringList file = list.Summary();

    list.Open(way, row);

    QCOMPARE(list.bed.messages.Texts(), said.isEmpty() ? QStringList() : QStringList{said});
    if (!said.isEmpty()) {
        QCOMPARE(list.bed.messages.shown[0].icon, said.startsWith("The units")
                                                      ? WindowMessage::Icon::Critical
                                                      : WindowMessage::Icon::Information);
    }
    QCOMPARE(list.tabs->currentIndex(), shown.isEmpty() ? 0 : 1);
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), shown);
    QCOMPARE(QString::fromStdString(engine::TextAsShown(list.window->Unit().Loc)), shown);
    QCOMPARE(list.Summary(), file);
    const bool outOfDate = listedAfter.size() != before.size() || !said.isEmpty();
    QCOMPARE(relisted, outOfDate ? 1 : 0);
    QStringList listed;
    auto* grid = Find<QTableWidget>(w, "fgSelect");
    for (int r = 1; r < grid->rowCount() - 1; ++r) {
        listed << list.Cell(r, 2).trimmed();
    }
    QCOMPARE(listed, outOfDate ? listedAfter : before);

    if (shown == "Third unit") {
        // Its Delete names it where it stands now, and deletes it alone.
        list.bed.messages.shown.clear();
        Find<QAbstractButton>(w, "cmdDelete")->click();
        QCOMPARE(
            list.bed.messages.Texts().value(0),
            QString("Are you sure you want to delete U1          \r\n2 units of this project carry the Unit "
                    "Tag U1: the second of them in the list of units is deleted; the other stays as it "
                    "is."));
        QCOMPARE(list.Summary(), (QStringList{"U1 First unit 2", "U2 Lobby 2"}));
    }
    list.bed.messages.shown.clear();
    list.tabs->setCurrentIndex(0);
    list.EveryRowOpensItsUnit();
    QVERIFY2(list.bed.messages.shown.empty(), qPrintable(list.bed.messages.Texts().join(" | ")));
}

void UnitStoreListTest::unitChosenStaysItselfAfterTheWindowsOwnChange_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("change");  // what the window does to the unit it opened
    QTest::addColumn<bool>("twins");      // the first U1 and the second byte for byte the same
    QTest::addColumn<int>("row");         // the row opened
    QTest::addColumn<QString>("shown");   // the unit the details tab shows then: "<location> <quantity>"
    QTest::addColumn<int>("highlighted"); // the row the list read again highlights; 0 for none
    QTest::addColumn<QString>("deleteSays");
    QTest::addColumn<QStringList>("left"); // the file after that unit's Delete
    const QString three =
        "3 units of this project carry the Unit Tag U1: the %1 of them in the list of units "
        "is deleted; the others stay as they are.";
    for (const char* way : {"DoubleClick", "QuickSelection", "ExplorerNode"}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(QString::fromLatin1(way) + ": " + QString::fromLatin1(name)));
        };
        row("the third of three updated")
            << way << "Update" << false << 4 << "Third unit 4" << 4 << three.arg("third")
            << QStringList{"U1 First unit 2", "U1 Second unit 5", "U2 Lobby 2"};
        row("the first of twins updated")
            << way << "Update" << true << 1 << "First unit 4" << 1 << three.arg("first")
            << QStringList{"U1 First unit 2", "U2 Lobby 2", "U1 Third unit 7"};
        // The unit shown next, record 1, stays shown; nothing is chosen in the list.
        row("U2 deleted") << way << "Delete" << false << 3 << "First unit 2" << 0 << three.arg("first")
                          << QStringList{"U1 Second unit 5", "U1 Third unit 7"};
        // Another copy deletes the first U1 after the window opened the third: the list read again
        // highlights it where it stands now.
        row("the third of three, the first deleted meanwhile")
            << way << "" << false << 4 << "Third unit 7" << 3
            << "2 units of this project carry the Unit Tag U1: the second of them in the list of units is "
               "deleted; the other stays as it is."
            << QStringList{"U1 Second unit 5", "U2 Lobby 2"};
    }
}

// A unit chosen in the list (by its row, its Quick Selection entry, or its row before the explorer's node
// opened it) and changed by the window itself: the list then read again ("Selected Units") highlights it, and
// the details tab ("Unit Details") opens it as stored now, with no message, never another unit of its tag
// nor the unit the window deleted; its Delete then deletes it alone. After another copy's deletion, the list
// read again highlights it where it stands now.
void UnitStoreListTest::unitChosenStaysItselfAfterTheWindowsOwnChange() {
    QFETCH(QString, way);
    QFETCH(QString, change);
    QFETCH(bool, twins);
    QFETCH(int, row);
    QFETCH(QString, shown);
    QFETCH(int, highlighted);
    QFETCH(QString, deleteSays);
    QFETCH(QStringList, left);
    std::vector<engine::UnitRecord> file = ThreeOfATag();
    if (twins) {
        file[1] = file[0];
    }
    SharedTagBed list(file);
    QWidget* w = list.window.get();
    auto* grid = Find<QTableWidget>(w, "fgSelect");
    const auto clickTab = [&](int tab) {
        QTabBar* bar = list.tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QCOMPARE(list.tabs->currentIndex(), tab);
    };
    const auto unitShown = [&] {
        return Find<QLineEdit>(w, "txtUnitLoc")->text() + " " + Find<QLineEdit>(w, "txtQty")->text();
    };

    list.Open(way, row);
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), list.Cell(row, 2).trimmed());
    if (change == "Update") {
        list.EditAndPick("4");
        Find<QAbstractButton>(w, "cmdUpdate")->click();
        QVERIFY(list.bed.state.EditMode.empty());
        clickTab(0);
    } else if (change == "Delete") {
        Find<QAbstractButton>(w, "cmdDelete")->click(); // Yes: the list comes forward
        QCOMPARE(list.tabs->currentIndex(), 0);
    } else {
        list.MeanwhileDelete(1);
        clickTab(0);
    }
    list.bed.messages.shown.clear();
    QCOMPARE(grid->currentRow(), highlighted == 0 ? -1 : highlighted);
    if (highlighted != 0) {
        QCOMPARE(grid->item(highlighted, 1)->isSelected(), true);
        QCOMPARE(list.Cell(highlighted, 2).trimmed() + " " + list.Cell(highlighted, 9), shown);
    }
    clickTab(1);
    QVERIFY2(list.bed.messages.shown.empty(), qPrintable(list.bed.messages.Texts().join(" | ")));
    QCOMPARE(unitShown(), shown);

    Find<QAbstractButton>(w, "cmdDelete")->click();
    QCOMPARE(list.bed.messages.Texts().value(0),
             "Are you sure you want to delete U1          \r\n" + deleteSays);
    QCOMPARE(list.Summary(), left);
    SaysNothingGone(list.bed.messages.Texts().mid(1));
}

// A unit whose tag is all blanks (an older file may hold one) is listed; its row, its Quick Selection entry,
// its Edit and its Delete say that it cannot be opened, edited or deleted, and write nothing; none says it
// gone.
void UnitStoreListTest::unitWithoutATagIsNeverSaidGone() {
    engine::UnitRecord blank = StoredUnit("   ");
    blank.Loc = "No tag";
    SharedTagBed list({blank, StoredUnit("U2")});
    QWidget* w = list.window.get();
    const std::string file = FileBytes(list.Project().UnitsPath());
    const QStringList cannot{QString::fromLatin1(kNoTagMessage)};
    QCOMPARE(list.Cell(1, 2).trimmed(), QString("No tag"));

    list.DoubleClickRow(1);
    QCOMPARE(list.bed.messages.Texts(), cannot);
    QCOMPARE(list.tabs->currentIndex(), 0);
    list.bed.messages.shown.clear();
    Find<ChoiceBox>(w, "cboUnitTag")->SetEntry(0);
    Find<QAbstractButton>(w, "Command3")->click();
    QCOMPARE(list.bed.messages.Texts(), cannot);
    QCOMPARE(list.tabs->currentIndex(), 0);

    // Shown as record 1 after a Delete: its Edit and its Delete are refused alike.
    list.DoubleClickRow(2);
    list.bed.messages.shown.clear();
    Find<QAbstractButton>(w, "cmdDelete")->click();
    QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), QString("No tag"));
    const std::string left = FileBytes(list.Project().UnitsPath());
    QCOMPARE(left, file.substr(0, engine::UnitRecord::kRecordLength));
    list.ClickRow(2); // the blank row: bringing the editor forward opens nothing
    for (const char* button : {"cmdEdit", "cmdDelete"}) {
        list.bed.messages.shown.clear();
        list.tabs->setCurrentIndex(1);
        QCOMPARE(Find<QLineEdit>(w, "txtUnitLoc")->text(), QString("No tag"));
        Find<QAbstractButton>(w, button)->click();
        QCOMPARE(list.bed.messages.Texts(), cannot);
        QVERIFY(list.bed.state.EditMode.empty());
        QCOMPARE(FileBytes(list.Project().UnitsPath()), left);
    }
}

void UnitStoreListTest::deletingTheLastUnitShowsTheDefaults() {
    ListBed list;
    const engine::ProjectFiles project = list.bed.Project("Tower");
    WriteUnitFile(project, {StoredUnit("U1")});
    list.window->LoadUnitData({"U1"});
    list.window->Delete();
    QVERIFY(engine::ReadUnitFile(project).records.empty());
    // The defaults, and nothing of the unit deleted: no tag, quantity or location.
    for (const char* box : {"txtUnitTag", "txtQty", "txtUnitLoc"}) {
        QCOMPARE(Find<QLineEdit>(list.window.get(), box)->text(), QString());
    }
    QCOMPARE(Find<QTableWidget>(list.window.get(), "fgSelect")->rowCount(), 2);
}

void UnitStoreListTest::failedDeleteLeavesFileAndWindow() {
    ListBed list;
    const engine::ProjectFiles project = list.bed.Project("Tower");
    const std::string before = FileBytes(project.UnitsPath());
    std::filesystem::permissions(project.UnitsPath(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    list.window->LoadUnitData({"U1"});
    Find<QAbstractButton>(list.window.get(), "cmdDelete")->click();
    QCOMPARE(list.bed.messages.shown.size(), std::size_t{2}); // the question, then the failure
    QCOMPARE(list.bed.messages.shown[1].icon, WindowMessage::Icon::Critical);
    QVERIFY(FileBytes(project.UnitsPath()) == before);
    QCOMPARE(list.window->Unit().unitTag, std::string("U1"));
    QCOMPARE(list.tabs->currentIndex(), 1);
}

QTEST_MAIN(UnitStoreListTest)
#include "UnitStoreListTest.moc"

// The unit list, opening a stored unit, Edit and Delete, on unit files written for the test.
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/GridFit.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QRadioButton>
#include <QTabBar>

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
    void deleteRemovesEveryRecordOfTheTag();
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

void UnitStoreListTest::doubleClickShowsTheUnit() {
    ListBed list;
    list.ClickRow(2);
    QCOMPARE(QString::fromStdString(list.window->ChosenTag()).trimmed(), QString("U2"));
    auto* grid = Find<QTableWidget>(list.window.get(), "fgSelect");
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 1)).center());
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
    list.window->LoadUnitData("U1          ");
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
    list.window->LoadUnitData("U1");
    QVERIFY(Find<QLabel>(list.window.get(), "lblMLP")->text() != QString("0.00"));
    list.window->LoadUnitData("GONE");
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
    list.window->LoadUnitData("U1");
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
    list.window->LoadUnitData("U1");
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

void UnitStoreListTest::deleteRemovesEveryRecordOfTheTag() {
    ListBed list;
    const engine::ProjectFiles project = list.bed.Project("Tower");
    WriteUnitFile(project, {StoredUnit("U1"), StoredUnit("U2"), engine::UnitRecord{}, StoredUnit("U1")});
    list.window->LoadUnitData("U1");
    list.bed.messages.answers = {false};
    list.window->Delete();
    QCOMPARE(list.bed.messages.Texts(), QStringList{"Are you sure you want to delete U1          "});
    QCOMPARE(list.bed.messages.shown[0].icon, WindowMessage::Icon::None);
    QCOMPARE(engine::ReadUnitFile(project).records.size(), std::size_t{4});
    list.window->Delete();
    const auto remaining = engine::ReadUnitFile(project).records;
    QCOMPARE(remaining.size(), std::size_t{1});
    QCOMPARE(remaining[0].unitTag, std::string("U2"));
    QCOMPARE(list.tabs->currentIndex(), 0);
    QCOMPARE(list.window->Unit().unitTag, std::string("U2")); // the first unit left is shown
    QCOMPARE(Find<QLineEdit>(list.window.get(), "txtUnitTag")->text().trimmed(), QString("U2"));
    QCOMPARE(list.Cell(1, 1).trimmed(), QString("U2"));
}

void UnitStoreListTest::deletingTheLastUnitShowsTheDefaults() {
    ListBed list;
    const engine::ProjectFiles project = list.bed.Project("Tower");
    WriteUnitFile(project, {StoredUnit("U1")});
    list.window->LoadUnitData("U1");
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
    list.window->LoadUnitData("U1");
    Find<QAbstractButton>(list.window.get(), "cmdDelete")->click();
    QCOMPARE(list.bed.messages.shown.size(), std::size_t{2}); // the question, then the failure
    QCOMPARE(list.bed.messages.shown[1].icon, WindowMessage::Icon::Critical);
    QVERIFY(FileBytes(project.UnitsPath()) == before);
    QCOMPARE(list.window->Unit().unitTag, std::string("U1"));
    QCOMPARE(list.tabs->currentIndex(), 1);
}

QTEST_MAIN(UnitStoreListTest)
#include "UnitStoreListTest.moc"

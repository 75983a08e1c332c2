// The store's mended cases: the search follows the series shown, the filter of an earlier Execute never
// enters the next search, a unit whose rating failed is not printed or saved, an Edit whose record is gone
// and a failed write are told and change nothing, an Edit of a unit another copy of the program changed
// meanwhile saves over that change only when the engineer agrees, and a unit file whose last record is cut
// off is set right when the engineer agrees.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/store/UnitStore.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <sqlite3.h>

#include <fstream>
#include <sstream>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class UnitStoreMendsTest : public QObject {
    Q_OBJECT

private slots:
    void refusedValvesStillSearchTheSeriesShown();
    void filterOfAnEarlierExecuteIsForgotten();
    void unitWithAFailedRatingIsNotPrintedOrSaved();
    void editWhoseRecordIsGoneIsTold();
    void editOfAUnitChangedMeanwhileAsks_data();
    void editOfAUnitChangedMeanwhileAsks();
    void failedWriteKeepsModeAndFiles();
    void failedStampTellsWhatWasStored();
    void unstorableTextIsRefusedAtItsBox_data();
    void unstorableTextIsRefusedAtItsBox();
    void cutOffRecordIsSetAsideWhenTheEngineerAgrees_data();
    void cutOffRecordIsSetAsideWhenTheEngineerAgrees();
};

namespace {

std::unique_ptr<frmFCUSelect> Picked(UnitWindowTestBed& bed, const engine::DefaultsRecord& defaults) {
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    window->AddNew();
    window->Execute();
    Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
    bed.messages.answers = {true};
    window->Pick();
    return window;
}

// A QBRA CB unit stored, opened again with Edit and picked again, ready for its Update.
std::unique_ptr<frmFCUSelect> RepickedInEdit(UnitWindowTestBed& bed) {
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    auto window = Picked(bed, defaults);
    window->Update();
    window->LoadUnitData({"FCU-1"});
    window->Edit();
    window->Execute();
    Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
    bed.messages.answers = {true};
    window->Pick();
    return window;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace

void UnitStoreMendsTest::refusedValvesStillSearchTheSeriesShown() {
    engine::DefaultsRecord defaults = WideBand(KrveInternationalCc());
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    window->AddNew();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    options->SetChecked(0, true);
    options->SetChecked(1, true);
    window->Execute();
    QCOMPARE(bed.messages.Texts().value(0), QString("PLease select either 2 way valve or 3 way valve"));
    QVERIFY(!GridText(window.get(), 2, 1).isEmpty()); // the KRVE catalogue search ran
}

void UnitStoreMendsTest::filterOfAnEarlierExecuteIsForgotten() {
    UnitWindowTestBed bed;
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    window->AddNew();
    auto* options = Find<CheckListBox>(window.get(), "lstOption");
    for (int position = 0; position < options->count(); ++position) {
        if (options->item(position)->text() == "25mm Al Filter media with Rail") {
            options->SetChecked(position, true);
        }
    }
    window->Execute();
    QVERIFY(window->AluminumFilterTicked());
    Find<QCheckBox>(window.get(), "chkFilter")->setChecked(false);
    window->Execute();
    QVERIFY(!window->AluminumFilterTicked());
}

void UnitStoreMendsTest::unitWithAFailedRatingIsNotPrintedOrSaved() {
    UnitWindowTestBed bed;
    // A product database without the QBRA sound table: the rating cannot finish.
    const std::filesystem::path product = bed.state.ProgramFolder / "FCU.dat";
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(product.c_str(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "DROP TABLE SOUNDPresQBRA", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    auto window = Picked(bed, defaults);
    QVERIFY2(bed.messages.Texts().join("|").contains("could not be rated"),
             qPrintable(bed.messages.Texts().join("|")));
    int setUps = 0;
    bed.state.Windows.ShowPrinterSetUp = [&](QWidget&, const PrintSubject&) { ++setUps; };
    bed.messages.shown.clear();
    window->Print();
    QCOMPARE(setUps, 0);
    QCOMPARE(
        bed.messages.Texts(),
        QStringList{"No performance data sheet is printed for the unit \"FCU-1\": it is not rated. Edit it, "
                    "execute and pick its size again to rate it."});
    window->Update();
    QCOMPARE(bed.messages.Texts().back(), QString("Please select a model first to proceed"));
    QVERIFY(engine::ReadUnitFile(bed.Project("Tower")).records.empty());
}

void UnitStoreMendsTest::editWhoseRecordIsGoneIsTold() {
    UnitWindowTestBed bed;
    auto window = RepickedInEdit(bed);
    std::filesystem::remove(bed.Project("Tower").UnitsPath()); // deleted meanwhile
    const double revision = engine::ReadProjectRecord(bed.Project("Tower")).record.RevisionDate;
    bed.messages.shown.clear();
    window->Update();
    QVERIFY2(bed.messages.Texts().back().contains("is no longer in the project"),
             qPrintable(bed.messages.Texts().join("|")));
    QVERIFY(!bed.messages.Texts().join("|").contains("is saved"));
    // The edit ends: nothing of the unit that is gone stays in the editor.
    QVERIFY(bed.state.EditMode.empty());
    QVERIFY(!window->EditingUnit());
    QCOMPARE(Find<QLineEdit>(window.get(), "txtUnitTag")->text(), QString());
    QVERIFY(engine::ReadUnitFile(bed.Project("Tower")).records.empty());
    QCOMPARE(engine::ReadProjectRecord(bed.Project("Tower")).record.RevisionDate, revision);
}

void UnitStoreMendsTest::editOfAUnitChangedMeanwhileAsks_data() {
    QTest::addColumn<bool>("changed"); // the other copy changes FCU-1 (else it adds FCU-2)
    QTest::addColumn<bool>("agreed");  // the answer to the question
    QTest::addRow("unit changed, No") << true << false;
    QTest::addRow("unit changed, Yes") << true << true;
    QTest::addRow("another unit added") << false << false;
}

// Another copy of the program stores FCU-1 while this window edits it: Update asks before saving over that
// change. No writes nothing and leaves the window in Edit with what was typed; Yes stores the unit shown. A
// store of another unit meanwhile asks nothing, nor does the next Edit and Update of the unit this window
// stored.
void UnitStoreMendsTest::editOfAUnitChangedMeanwhileAsks() {
    QFETCH(bool, changed);
    QFETCH(bool, agreed);
    UnitWindowTestBed bed;
    auto window = RepickedInEdit(bed);
    const engine::ProjectFiles project = bed.Project("Tower");
    Find<QLineEdit>(window.get(), "txtQty")->setText(QStringLiteral("4"));
    Find<QLineEdit>(window.get(), "txtUnitLoc")->setText(QStringLiteral("Bside"));
    const auto pick = [&] {
        window->Execute();
        Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
        bed.messages.answers = {true};
        window->Pick();
    };
    pick();
    engine::UnitRecord other = *engine::FindUnitRecord(project, "FCU-1");
    if (changed) {
        other.qty = 2;
        QCOMPARE(StoreUnit(project, other, "Edit", 46000).outcome, StoreOutcome::Stored);
    } else {
        other.unitTag = "FCU-2";
        QCOMPARE(StoreUnit(project, other, "Add", 46000).outcome, StoreOutcome::Stored);
    }
    const std::string before = FileBytes(project.UnitsPath());
    bed.messages.shown.clear();
    bed.messages.answers = {agreed};
    Find<QAbstractButton>(window.get(), "cmdUpdate")->click();
    const QString said = bed.messages.Texts().join("|");
    const QString question = "Unit Tag FCU-1 was changed since the Edit began.";
    QCOMPARE(said.contains(question), changed);
    if (changed) {
        QCOMPARE(bed.messages.shown.front().buttons, WindowMessage::Buttons::YesNo);
    }
    if (changed && !agreed) {
        QCOMPARE(said.count('|'), 0); // the question alone
        QVERIFY(FileBytes(project.UnitsPath()) == before);
        QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Edit"));
        QVERIFY(window->EditingUnit());
        QCOMPARE(Find<QLineEdit>(window.get(), "txtQty")->text(), QString("4"));
        QCOMPARE(Find<QLineEdit>(window.get(), "txtUnitLoc")->text(), QString("Bside"));
        QCOMPARE(GridText(window.get(), 2, 1).isEmpty(), false); // the unit picked, still to store
        return;
    }
    QVERIFY2(said.endsWith("is saved"), qPrintable(said));
    const engine::UnitRecord stored = *engine::FindUnitRecord(project, "FCU-1");
    QCOMPARE(stored.qty, std::int16_t{4});
    QCOMPARE(QString::fromStdString(stored.Loc), QString("Bside"));
    QVERIFY(bed.state.EditMode.empty());

    window->Edit();
    pick();
    bed.messages.shown.clear();
    Find<QAbstractButton>(window.get(), "cmdUpdate")->click();
    QVERIFY2(!bed.messages.Texts().join("|").contains(question), qPrintable(bed.messages.Texts().join("|")));
    QVERIFY(bed.state.EditMode.empty());
}

void UnitStoreMendsTest::failedWriteKeepsModeAndFiles() {
    UnitWindowTestBed bed;
    auto window = RepickedInEdit(bed);
    const engine::ProjectFiles project = bed.Project("Tower");
    const std::string before = FileBytes(project.UnitsPath());
    std::filesystem::permissions(project.UnitsPath(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::others_read);
    bed.messages.shown.clear();
    Find<QAbstractButton>(window.get(), "cmdUpdate")->click();
    QCOMPARE(bed.messages.shown.back().icon, WindowMessage::Icon::Critical);
    QVERIFY(FileBytes(project.UnitsPath()) == before);
    QCOMPARE(QString::fromStdString(bed.state.EditMode), QString("Edit"));
    QVERIFY(window->EditingUnit());
}

// The unit is stored but the header cannot take its revision date: the engineer is told both, and the
// window goes on as after a save (the unit is not offered for a second Update that would duplicate it).
void UnitStoreMendsTest::failedStampTellsWhatWasStored() {
    UnitWindowTestBed bed;
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    auto window = Picked(bed, defaults);
    const engine::ProjectFiles project = bed.Project("Tower");
    engine::ProjectRecord header;
    header.RevisionDate = 45000;
    engine::WriteProjectRecord(project, header);
    std::filesystem::permissions(project.HeaderPath(), std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::group_read |
                                                           std::filesystem::perms::others_read);
    bed.messages.shown.clear();
    QVERIFY(window->Update());
    std::filesystem::permissions(project.HeaderPath(), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    const QString said = bed.messages.Texts().join("|");
    QVERIFY2(said.contains(
                 "Unit Tag FCU-1 is saved, but the project's revision date was not changed. The file \"" +
                 QString::fromStdString(project.HeaderPath().string()) + "\" is read-only"),
             qPrintable(said));
    QVERIFY(engine::FindUnitRecord(project, "FCU-1").has_value());
    QCOMPARE(engine::ReadProjectRecord(project).record.RevisionDate, 45000.0);
    QVERIFY(bed.state.EditMode.empty());
}

void UnitStoreMendsTest::unstorableTextIsRefusedAtItsBox_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::addRow("identification outside the code page")
        << "txtUnitLoc" << QString::fromUtf8("Этаж 2")
        << QString::fromUtf8("Identification \"Этаж 2\" holds characters the project files cannot store (Этаж); "
                             "the unit was not saved.");
    // Pasted texts: the box shows a control character as a blank, and the record would keep it as it is.
    QTest::addRow("tag with a tab") << "txtUnitTag" << QStringLiteral("FCU\t7")
                                    << QStringLiteral("Unit Tag \"FCU 7\" holds a tab, which the project files "
                                                      "cannot keep; the unit was not saved.");
    QTest::addRow("identification with a line break")
        << "txtUnitLoc" << QStringLiteral("Level 2\nEast")
        << QStringLiteral("Identification \"Level 2 East\" holds a line break, which the project files cannot "
                          "keep; the unit was not saved.");
    QTest::addRow("tag with U+0001") << "txtUnitTag" << QStringLiteral("FCU\u00017")
                                     << QStringLiteral("Unit Tag \"FCU 7\" holds a control character, which "
                                                       "the project files cannot keep; the unit was not saved.");
    QTest::addRow("identification with U+007F")
        << "txtUnitLoc" << QStringLiteral("Lobby\u007f")
        << QStringLiteral("Identification \"Lobby\" holds a control character, which the project files cannot "
                          "keep; the unit was not saved.");
}

// A tag or identification the unit file cannot keep as the box shows it (characters it would store as "?",
// a control character the box shows as a blank) is refused by name, and the focus goes to the box where it
// was typed; nothing is written.
void UnitStoreMendsTest::unstorableTextIsRefusedAtItsBox() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, said);
    UnitWindowTestBed bed;
    auto window = RepickedInEdit(bed);
    const engine::ProjectFiles project = bed.Project("Tower");
    const std::string before = FileBytes(project.UnitsPath());
    auto* input = Find<QLineEdit>(window.get(), box.toLatin1().constData());
    input->selectAll();
    QGuiApplication::clipboard()->setText(text);
    input->paste();
    QCOMPARE(input->text(), text);
    window->Execute();
    Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
    bed.messages.answers = {true};
    window->Pick();
    bed.messages.shown.clear();
    Find<QAbstractButton>(window.get(), "cmdUpdate")->click();
    const QString shown = bed.messages.Texts().join("|");
    QVERIFY2(shown.contains(said), qPrintable(shown));
    QVERIFY(FileBytes(project.UnitsPath()) == before);
    QCOMPARE(window->focusWidget(), input);
}

void UnitStoreMendsTest::cutOffRecordIsSetAsideWhenTheEngineerAgrees_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("agreed");
    for (const char* change : {"add", "edit", "delete"}) {
        QTest::addRow("%s, No", change) << QString::fromLatin1(change) << false;
        QTest::addRow("%s, Yes", change) << QString::fromLatin1(change) << true;
    }
}

// A unit file that ends in a cut-off record (a power cut during an add) meets the engineer's add, edit or
// delete: the window says so and offers to move the incomplete bytes into a file beside the project, naming
// it. No leaves every file as it was; Yes moves them there, keeps the complete records byte for byte, and
// the change is made.
void UnitStoreMendsTest::cutOffRecordIsSetAsideWhenTheEngineerAgrees() {
    QFETCH(QString, change);
    QFETCH(bool, agreed);
    UnitWindowTestBed bed;
    auto window = RepickedInEdit(bed);
    if (change == "add") {
        window->Cancel();
        window->AddNew();
        Find<QLineEdit>(window.get(), "txtUnitTag")->setText(QStringLiteral("FCU-2"));
        window->Execute();
        Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
        bed.messages.answers = {true};
        window->Pick();
    }
    const engine::ProjectFiles project = bed.Project("Tower");
    const std::string whole = FileBytes(project.UnitsPath());
    const std::string cutOff(300, 'x'); // the first 300 bytes of a record that was being written
    {
        std::ofstream file(project.UnitsPath(), std::ios::binary | std::ios::app);
        file << cutOff;
    }
    const std::filesystem::path setAside = project.WithExtension(".incomplete-record");
    bed.messages.shown.clear();
    if (change == "delete") {
        window->Cancel();
        window->LoadUnitData({"FCU-1"});
        bed.messages.answers = {true, agreed};
        Find<QAbstractButton>(window.get(), "cmdDelete")->click();
    } else {
        bed.messages.answers = {agreed};
        Find<QAbstractButton>(window.get(), "cmdUpdate")->click();
    }
    const QString said = bed.messages.Texts().join("|");
    const WindowMessage& offer = bed.messages.shown.at(change == "delete" ? 1 : 0);
    QCOMPARE(offer.buttons, WindowMessage::Buttons::YesNo);
    QVERIFY2(
        offer.text.contains("\"Tower.fcu\" ends with an incomplete record (300 bytes)") &&
            offer.text.contains(change == "delete" ? "was not deleted" : "was not saved") &&
            offer.text.contains(QStringLiteral("Move the incomplete record (300 bytes) into the file \"%1\"")
                                    .arg(QString::fromStdString(setAside.string()))),
        qPrintable(offer.text));
    if (!agreed) {
        QCOMPARE(bed.messages.shown.size(), change == "delete" ? 2u : 1u);
        QVERIFY(FileBytes(project.UnitsPath()) == whole + cutOff);
        QVERIFY(!std::filesystem::exists(setAside));
        return;
    }
    QVERIFY(FileBytes(setAside) == cutOff);
    const std::string after = FileBytes(project.UnitsPath());
    const std::vector<engine::UnitRecord> units = engine::ReadUnitFile(project).records;
    if (change == "add") {
        QVERIFY(after.substr(0, whole.size()) == whole);
        QCOMPARE(units.size(), 2u);
        QCOMPARE(QString::fromStdString(units.back().unitTag), QStringLiteral("FCU-2"));
    } else if (change == "edit") {
        QCOMPARE(after.size(), whole.size());
        QCOMPARE(units.size(), 1u);
    } else {
        QVERIFY(units.empty());
    }
    QVERIFY(change == "delete" || said.contains("is saved"));
}

QTEST_MAIN(UnitStoreMendsTest)
#include "UnitStoreMendsTest.moc"

// Update's refusals and warnings, the ZOLT pick and the multi-unit window's pick that stores at once.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "selection/checklist/CheckListBox.h"
#include "selection/store/SearchAndPick.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/unitwindow/ChoiceBox.h"

#include <QAbstractButton>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

// Checks when Update refuses a unit, when it warns but stores it, and which figures reach the
// record. One table-driven test brings the window into a bad state, calls Update and compares the
// last message, the number of stored records and the edit mode; the others follow a successful
// store and read the unit back by its tag. The steps build on one another: AddNew starts the
// entry, Execute lists candidates, and a pick chooses one. Messages gather in the test bed, so the
// tests clear them just before the step whose messages they judge.
class UnitStoreUpdateTest : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void ceMarkWarnedOnTheOptionsStored_data();
    void ceMarkWarnedOnTheOptionsStored();
    void zoltKeepsThePickedRowsFigures();
    void multiUnitPickStoresAtOnce();
};

namespace {

// Each value is a state the window is brought into before Update. The values travel through the
// test table as int and are cast back in refusals().
enum class Setup {
    BrowseMode,
    InputChangedAfterPick,
    CandidatesStillListed,
    NothingPicked,
    NoTag,
    QuantityBelowOne,
    QuantityBeyondRange,
    ConflictingOptions,
    InletDuctFlangeWithoutFilter,
    DuplicateTag,
};

// Pick() takes no row argument, so the row is made current first. Row 2 is the first candidate.
void PickRow(frmFCUSelect& window, int row) {
    Find<QTableWidget>(&window, "fgModel")->setCurrentCell(row, 1);
    window.Pick();
}

} // namespace

void UnitStoreUpdateTest::refusals_data() {
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, Setup setup, const char* message) {
        QTest::newRow(name) << static_cast<int>(setup) << QString(message);
    };
    // An empty message means that Update must say nothing at all, not that the text is left
    // unchecked.
    row("BrowseModeStoresNothingAndSaysNothing", Setup::BrowseMode, "");
    row("InputChangedAfterPick", Setup::InputChangedAfterPick,
        "Please re-execute and select a model to proceed");
    row("CandidatesStillListed", Setup::CandidatesStillListed, "Please select a model first to proceed");
    row("NothingPicked", Setup::NothingPicked, "Please execute & select model to proceed");
    row("NoTag", Setup::NoTag, "Please enter a unit tag for the selection");
    row("QuantityBelowOne", Setup::QuantityBelowOne, "Please enter unit quantity");
    // The stored quantity is a 16-bit signed integer with a maximum of 32767, so 40000 cannot be
    // held and gets the same message as 0.
    row("QuantityBeyondRange", Setup::QuantityBeyondRange, "Please enter unit quantity");
    row("ConflictingOptions", Setup::ConflictingOptions,
        "Conflict : Please check Filter & Filter Rail Options");
    row("InletDuctFlangeWithoutFilter", Setup::InletDuctFlangeWithoutFilter,
        "To select Inlet Duct Flange, either Aluminum or Nylon filter is required");
    row("DuplicateTag", Setup::DuplicateTag,
        "Unit Tag already exists. Please provide a unique Unit Tag within the project");
}

void UnitStoreUpdateTest::refusals() {
    QFETCH(int, setup);
    QFETCH(QString, message);
    const auto s = static_cast<Setup>(setup);
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower");
    QWidget* w = window.get();
    Activate(w);
    Find<QTabWidget>(w, "sstFCU")->setCurrentIndex(1);
    // The record goes straight into the project file under FCU-1, the tag under which the other
    // tests here find their added unit without typing one. The unit added next therefore collides
    // with it.
    if (s == Setup::DuplicateTag) {
        engine::UnitRecord stored;
        stored.unitTag = "FCU-1";
        stored.series = "QBRA";
        engine::AppendUnitRecord(bed.Project("Tower"), stored);
    }
    // Without AddNew the window stays in browse mode, where Update must neither store nor speak.
    if (s != Setup::BrowseMode) {
        window->AddNew();
    }
    auto* options = Find<CheckListBox>(w, "lstOption");
    // The last two ticks are enough for the conflict: conflictKeepsTheFrameOpen in
    // UnitWindowChoicesTest gets the same message from them without the drain pan.
    if (s == Setup::ConflictingOptions) {
        options->SetChecked(Position(options, "Extended Drain Pan"), true);
        options->SetChecked(Position(options, "27mm Filter Rail"), true);
        options->SetChecked(Position(options, "6mm Nylon Filter media with Rail"), true);
    }
    // The flange sits in the second list, lstSQ, while the filters it depends on are in lstOption.
    // No filter is ticked in this setup, so the rule is broken.
    if (s == Setup::InletDuctFlangeWithoutFilter) {
        auto* requests = Find<CheckListBox>(w, "lstSQ");
        requests->SetChecked(Position(requests, "Inlet Duct Flange"), true);
    }
    // Three stages are told apart here: NothingPicked never searches, CandidatesStillListed
    // searches but does not pick, and the remaining add setups do both. Update answers the first
    // two with different messages.
    if (s != Setup::BrowseMode && s != Setup::NothingPicked) {
        window->Execute();
        QVERIFY(Find<QTableWidget>(w, "fgModel")->rowCount() > 3);
        if (s != Setup::CandidatesStillListed) {
            bed.messages.answers = {true};
            PickRow(*window, 2);
        }
    }
    // These edits must come after the pick. A changed txtEWT makes the search result out of date
    // and asks for a new Execute, whereas a changed tag or quantity does not and reaches its own
    // check. A tag of two spaces counts as no tag.
    if (s == Setup::InputChangedAfterPick) {
        Find<QLineEdit>(w, "txtEWT")->setText("44");
    } else if (s == Setup::NoTag) {
        Find<QLineEdit>(w, "txtUnitTag")->setText("  ");
    } else if (s == Setup::QuantityBelowOne) {
        Find<QLineEdit>(w, "txtQty")->setText("0");
    } else if (s == Setup::QuantityBeyondRange) {
        Find<QLineEdit>(w, "txtQty")->setText("40000");
    }
    // Counted after the setup, so the record written for DuplicateTag is already included and a
    // refusal must leave the number as it is.
    const std::size_t storedBefore = engine::ReadUnitFile(bed.Project("Tower")).records.size();
    bed.messages.shown.clear();
    window->Update();
    if (message.isEmpty()) {
        QVERIFY(bed.messages.shown.empty());
    } else {
        QVERIFY2(!bed.messages.shown.empty(), "no message");
        // The last message is the one compared, so an earlier message from the same Update would
        // not fail the row.
        QCOMPARE(bed.messages.shown.back().text, message);
    }
    QCOMPARE(engine::ReadUnitFile(bed.Project("Tower")).records.size(), storedBefore);
    // A refusal keeps the window in add mode, with the entry still open for correction.
    QCOMPARE(QString::fromStdString(bed.state.EditMode), s == Setup::BrowseMode ? QString() : QString("Add"));
}

void UnitStoreUpdateTest::ceMarkWarnedOnTheOptionsStored_data() {
    // The two flags vary independently, and only tickedAtUpdate decides the outcome:
    // TickedAfterThePick expects no warning and UntickedAfterThePick expects one, whatever Execute
    // saw.
    QTest::addColumn<bool>("tickedAtExecute");
    QTest::addColumn<bool>("tickedAtUpdate");
    QTest::newRow("TickedAsAddNewTicksIt") << true << true;
    QTest::newRow("UntickedBeforeExecute") << false << false;
    QTest::newRow("TickedAfterThePick") << false << true;
    QTest::newRow("UntickedAfterThePick") << true << false;
}

// A QDRU unit stored without CE Mark is warned about and stored; one stored with it is not warned about,
// whether the option was ticked before Execute or after the pick (a plain option, read at Update): after the
// pick, the options frame is left open, the quantity box clicked and Enter pressed.
void UnitStoreUpdateTest::ceMarkWarnedOnTheOptionsStored() {
    QFETCH(bool, tickedAtExecute);
    QFETCH(bool, tickedAtUpdate);
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", WideBand(QdruImperial()));
    auto window = bed.Open("Tower");
    QWidget* w = window.get();
    Activate(w);
    Find<QTabWidget>(w, "sstFCU")->setCurrentIndex(1);
    window->AddNew(); // ticks CE Mark
    auto* options = Find<CheckListBox>(w, "lstOption");
    const int ceMark = Position(options, "CE MARK");
    QVERIFY(options->IsChecked(ceMark));
    // Options, then a click on the item and Space where its tick is to change.
    const auto tick = [&](bool ticked) {
        QTest::mouseClick(Find<QAbstractButton>(w, "cmdOptions"), Qt::LeftButton);
        QVERIFY(options->isVisible());
        // Space flips the tick, so it is pressed only when the state differs from the wanted one.
        // visualItemRect() gives viewport coordinates, which is why the click goes to the viewport
        // and not to the list itself.
        if (options->IsChecked(ceMark) != ticked) {
            QTest::mouseClick(options->viewport(), Qt::LeftButton, {},
                              options->visualItemRect(options->item(ceMark)).center());
            QTest::keyClick(options, Qt::Key_Space);
        }
        QCOMPARE(options->IsChecked(ceMark), ticked);
    };
    tick(tickedAtExecute);
    QTest::mouseClick(Find<QAbstractButton>(w, "Command2"), Qt::LeftButton); // O.K.
    window->Execute();
    PickRow(*window, 2);
    tick(tickedAtUpdate);
    bed.messages.shown.clear();
    auto* quantity = Find<QLineEdit>(w, "txtQty");
    QTest::mouseClick(quantity, Qt::LeftButton);
    // Return in the quantity box has to trigger the store by itself; Update() is not called in
    // this test.
    QTest::keyClick(quantity, Qt::Key_Return);
    // The whole list is compared, so the warning must come before the saved message and nothing
    // else may be shown.
    QStringList said{"Unit Tag FCU-1        is saved"};
    if (!tickedAtUpdate) {
        said.prepend("CE Mark is not selected as an option");
    }
    QCOMPARE(bed.messages.Texts(), said);
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY(stored.has_value());
    // The CE Mark tick of a QDRU unit is kept in Opt[4]. The cast gives both sides of the
    // comparison the same type.
    QCOMPARE(static_cast<bool>(stored->Opt[4]), tickedAtUpdate);
}

void UnitStoreUpdateTest::zoltKeepsThePickedRowsFigures() {
    const engine::DefaultsRecord defaults = WideBand(ZoltImperial());
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    // The performance of the unit the window showed before must not reach the ZOLT unit.
    engine::UnitRecord shown;
    shown.unitTag = "OTHER";
    shown.series = "ZOLT";
    shown.Speed = "High";
    // This capacity and the sound level below are planted so that they can be recognised: if the
    // new unit took them over, the last two checks would find 99999 and 45 instead of 0.
    shown.CoolLow.TotCap = 99999;
    shown.SoundHigh.levels[engine::SoundSpectrum::kOverall] = 45;
    auto window = bed.Showing("Tower", shown);
    window->AddNew();
    window->Execute();
    QVERIFY(!GridText(window.get(), 2, 1).isEmpty());
    QStringList row;
    for (int column = 0; column < 14; ++column) {
        row << GridText(window.get(), 2, column);
    }
    bed.messages.shown.clear();
    PickRow(*window, 2);
    // Picking a ZOLT row must show this note; the check allows other messages beside it.
    QVERIFY(bed.messages.Texts().contains(QString::fromUtf8(kRowFiguresNote)));
    window->Update();
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY2(stored.has_value(), qPrintable(bed.messages.Texts().join(" | ")));
    // Column 4 holds the total capacity with thousands separators: "12,500" becomes "12500" and
    // then 12500. Both sides pass through QString::number(), which by default keeps six
    // significant digits, so they are compared at that precision.
    QCOMPARE(QString::number(stored->CoolHigh.TotCap), QString::number(row[4].remove(',').toDouble()));
    QCOMPARE(stored->CoolLow.TotCap, 0.0);
    QCOMPARE(stored->SoundHigh.Overall(), 0.0F);
}

void UnitStoreUpdateTest::multiUnitPickStoresAtOnce() {
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", defaults);
    auto window = bed.Open("Tower", kMultiUnitWindow);
    window->AddNew();
    // The multi-unit window accepts an empty quantity and stores it as 1, as the check on qty
    // below shows.
    Find<QLineEdit>(window.get(), "txtQty")->setText("");
    window->Execute();
    bed.messages.answers = {true, true, true};
    // No Update() call follows: in this window the pick itself must store the unit, so the record
    // is looked up at once.
    PickRow(*window, 2);
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY2(stored.has_value(), qPrintable(bed.messages.Texts().join(" | ")));
    QCOMPARE(stored->qty, std::int16_t{1});
    QVERIFY(!stored->noman.empty());
    QVERIFY(bed.state.EditMode.empty());

    // A tag emptied after the search reaches the multi-unit Update, which refuses it.
    window->AddNew();
    // FCU-1 is now taken by the unit stored above, so the second one gets a tag of its own before
    // the search.
    Find<QLineEdit>(window.get(), "txtUnitTag")->setText("FCU-2");
    window->Execute();
    Find<QLineEdit>(window.get(), "txtUnitTag")->setText("");
    bed.messages.shown.clear();
    PickRow(*window, 2);
    QVERIFY(!bed.messages.shown.empty());
    QCOMPARE(bed.messages.Texts().back(), QString("Please enter a unit tag for the selection"));
    // Still the one record from the first half: the refused pick stored nothing.
    QCOMPARE(engine::ReadUnitFile(bed.Project("Tower")).records.size(), std::size_t{1});
}

QTEST_MAIN(UnitStoreUpdateTest)
#include "UnitStoreUpdateTest.moc"

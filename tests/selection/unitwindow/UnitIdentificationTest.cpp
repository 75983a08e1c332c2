// What Update stores of a unit's identification: the tag, the location and the quantity as the window shows
// them when Update runs, by its button or by Enter, also when they were typed after the pick of a new unit or
// of a stored unit being edited, and when keys were added to the texts of a stored unit shown. The record and
// the unit list show them. A quantity typed that is not a whole number is refused wherever it is read, in
// both unit windows, and never stored cut or rounded.
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/RecordFile.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QTabBar>

using namespace selvane;
using namespace selvane::selection;
using namespace selvane::selection::testing;

class UnitIdentificationTest : public QObject {
    Q_OBJECT

private slots:
    void typedAfterThePick_data();
    void typedAfterThePick();
    void keysAddToTheTextShown_data();
    void keysAddToTheTextShown();
    void multiUnitPickStoresTheLocationShown();
    void enterRightAfterThePickStores();
    void leadingBlanksKeptThroughAnEdit_data();
    void leadingBlanksKeptThroughAnEdit();
    void quantityNotWholeIsRefused_data();
    void quantityNotWholeIsRefused();
};

namespace {

// QBRA "CB" defaults whose search offers candidates.
engine::DefaultsRecord QbraCeilingBand() {
    engine::DefaultsRecord defaults = WideBand(QbraImperialVc());
    defaults.range = "CB";
    return defaults;
}

// A unit window on project "Tower", shown and active, on its Unit Details tab; the engineer works it with
// the mouse and the keyboard.
struct Engineer {
    Engineer() {
        bed.WriteProject("Tower", QbraCeilingBand());
        window = bed.Open("Tower");
        Activate(window.get());
        tabs = Find<QTabWidget>(window.get(), "sstFCU");
        ClickTab(1);
    }

    void Click(const char* button) {
        QTest::mouseClick(Find<QAbstractButton>(window.get(), button), Qt::LeftButton);
    }
    void ClickTab(int tab) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }
    // Clicks into the box, takes what it holds and types `text` over it.
    void TypeInto(const char* box, const QString& text) {
        auto* input = Find<QLineEdit>(window.get(), box);
        QTest::mouseClick(input, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), input);
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, text);
    }
    // Clicks into the box, presses End, `backspaces` times BackSpace, and types `text`: what a person does to
    // add to the text the box shows, without selecting it first.
    void AddKeys(const char* box, int backspaces, const QString& text) {
        auto* input = Find<QLineEdit>(window.get(), box);
        QTest::mouseClick(input, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), input);
        QTest::keyClick(input, Qt::Key_End);
        for (int i = 0; i < backspaces; ++i) {
            QTest::keyClick(input, Qt::Key_Backspace);
        }
        QTest::keyClicks(input, text);
    }
    // The unit list brought forward, and the row listing the tag (-1 when none does).
    int ListRowOf(const QString& tag) {
        ClickTab(0);
        auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        for (int row = 1; row < list->rowCount(); ++row) {
            const QTableWidgetItem* cell = list->item(row, 1);
            if (cell != nullptr && cell->text().trimmed() == tag) {
                return row;
            }
        }
        return -1;
    }
    // The row of the tag double-clicked: the editor shows that unit.
    void OpenListed(const QString& tag) {
        const int row = ListRowOf(tag);
        QVERIFY2(row > 0, qPrintable(tag + " is not listed"));
        auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        const QPoint place = list->visualItemRect(list->item(row, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
        QCOMPARE(tabs->currentIndex(), 1);
    }
    // Execute, and a double click on the first candidate (the pick's questions answered Yes).
    void ExecuteAndPick() {
        Click("cmdCalculate");
        auto* grid = Find<QTableWidget>(window.get(), "fgModel");
        QVERIFY2(grid->rowCount() > 3, qPrintable(bed.messages.Texts().join(" | ")));
        const QPoint candidate = grid->visualItemRect(grid->item(2, 1)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, candidate);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, candidate);
        QCOMPARE(grid->rowCount(), 8); // the picked unit alone
    }
    // A new unit of that tag and location, stored.
    void AddUnit(const QString& tag, const QString& location) {
        Click("cmdAdd");
        TypeInto("txtUnitTag", tag);
        TypeInto("txtUnitLoc", location);
        ExecuteAndPick();
        Click("cmdUpdate");
        QVERIFY(bed.state.EditMode.empty());
    }
    // The unit list's row of the tag: its tag, location and quantity cells.
    QStringList ListedRow(const QString& tag) {
        const int row = ListRowOf(tag);
        if (row < 0) {
            return {};
        }
        auto* list = Find<QTableWidget>(window.get(), "fgSelect");
        return {list->item(row, 1)->text().trimmed(), list->item(row, 2)->text().trimmed(),
                list->item(row, 9)->text().trimmed()};
    }

    UnitWindowTestBed bed;
    std::unique_ptr<frmFCUSelect> window;
    QTabWidget* tabs = nullptr;
};

} // namespace

void UnitIdentificationTest::typedAfterThePick_data() {
    QTest::addColumn<bool>("edited"); // a stored unit opened with Edit; else a new one of Add New
    QTest::addColumn<bool>("enter");  // Enter in the location box; else a click on Update
    for (const bool edited : {false, true}) {
        for (const bool enter : {false, true}) {
            const QString name =
                QString(edited ? "EditedUnit" : "NewUnit") + (enter ? "Enter" : "UpdateButton");
            QTest::newRow(qPrintable(name)) << edited << enter;
        }
    }
}

// Add New, tag T3, Execute and a pick; or Edit of the stored unit T3, Execute and a pick. Then the quantity
// and the location are typed, and Update (button or Enter) stores what the boxes show.
void UnitIdentificationTest::typedAfterThePick() {
    QFETCH(bool, edited);
    QFETCH(bool, enter);
    Engineer engineer;
    if (edited) {
        engineer.AddUnit("T3", "Lobby");
        QCOMPARE(engineer.ListedRow("T3"), (QStringList{"T3", "Lobby", "1"}));
        engineer.window->LoadUnitData({"T3"});
        engineer.Click("cmdEdit");
        QCOMPARE(QString::fromStdString(engineer.bed.state.EditMode), QString("Edit"));
    } else {
        engineer.Click("cmdAdd");
        engineer.TypeInto("txtUnitTag", "T3");
    }
    engineer.ExecuteAndPick();
    engineer.TypeInto("txtQty", "3");
    engineer.TypeInto("txtUnitLoc", "Room 4");
    engineer.bed.messages.shown.clear();
    if (enter) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        engineer.Click("cmdUpdate");
    }

    QCOMPARE(engineer.bed.messages.Texts(), QStringList{"Unit Tag T3           is saved"});
    const auto stored = engine::FindUnitRecord(engineer.bed.Project("Tower"), "T3");
    QVERIFY(stored.has_value());
    QCOMPARE(QString::fromStdString(stored->Loc).trimmed(), QString("Room 4"));
    QCOMPARE(stored->qty, std::int16_t{3});
    QCOMPARE(engine::ReadUnitFile(engineer.bed.Project("Tower")).records.size(), std::size_t{1});
    QCOMPARE(engineer.ListedRow("T3"), (QStringList{"T3", "Room 4", "3"}));
}

void UnitIdentificationTest::keysAddToTheTextShown_data() {
    QTest::addColumn<bool>("edited");         // Edit of the unit U1 shown; else Add New over it
    QTest::addColumn<QString>("storedPlace"); // U1's identification
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("afterPick"); // the keys pressed after the pick; else before Execute
    QTest::addColumn<int>("backspaces"); // pressed after End
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");  // Enter in the box; else a click on Update
    QTest::addColumn<QString>("tag"); // the record stored
    QTest::addColumn<QString>("place");
    const auto row = [](const char* name, bool edited, const char* storedPlace, const char* box,
                        bool afterPick, int backspaces, const char* typed, bool enter, const char* tag,
                        const char* place) {
        QTest::newRow(name) << edited << QString(storedPlace) << QString(box) << afterPick << backspaces
                            << QString(typed) << enter << QString(tag) << QString(place);
    };
    row("Edit, no identification: typed before Execute", true, "", "txtUnitLoc", false, 0, "LocY", false,
        "U1", "LocY");
    row("Edit, no identification: typed after the pick, Enter", true, "", "txtUnitLoc", true, 0, "LocY", true,
        "U1", "LocY");
    row("Edit, One: End, BackSpace, X before Execute, Enter", true, "One", "txtUnitLoc", false, 1, "X", true,
        "U1", "OnX");
    row("Edit, One: typed behind it after the pick", true, "One", "txtUnitLoc", true, 0, " Hall", false, "U1",
        "One Hall");
    row("Add New over a unit without identification: typed after the pick, Enter", false, "", "txtUnitLoc",
        true, 0, "Lobby 3", true, "FCU-1", "Lobby 3");
    row("Add New over One: typed behind it before Execute", false, "One", "txtUnitLoc", false, 0, " B", false,
        "FCU-1", "One B");
    row("Add New over One: tag typed behind the defaults' after the pick, Enter", false, "One", "txtUnitTag",
        true, 0, "A", true, "FCU-1A", "One");
    row("Add New: tag erased and typed before Execute", false, "", "txtUnitTag", false, 5, "LOC1", false,
        "LOC1", "");
}

// The tag and identification boxes show a stored unit's texts as typed: a click, End and keys add to them,
// and Update stores what they show, after Edit and after Add New over the unit shown.
void UnitIdentificationTest::keysAddToTheTextShown() {
    QFETCH(bool, edited);
    QFETCH(QString, storedPlace);
    QFETCH(QString, box);
    QFETCH(bool, afterPick);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, tag);
    QFETCH(QString, place);
    Engineer engineer;
    engineer.AddUnit("U1", storedPlace);
    engineer.OpenListed("U1");
    engineer.Click(edited ? "cmdEdit" : "cmdAdd");
    const QByteArray boxName = box.toLatin1();
    if (!afterPick) {
        engineer.AddKeys(boxName.constData(), backspaces, typed);
    }
    engineer.ExecuteAndPick();
    if (afterPick) {
        engineer.AddKeys(boxName.constData(), backspaces, typed);
    }
    engineer.bed.messages.shown.clear();
    if (enter) {
        auto* input = Find<QLineEdit>(engineer.window.get(), boxName.constData());
        QTest::mouseClick(input, Qt::LeftButton);
        QTest::keyClick(input, Qt::Key_Return);
    } else {
        engineer.Click("cmdUpdate");
    }

    QCOMPARE(engineer.bed.messages.Texts(), QStringList{"Unit Tag " + tag.leftJustified(12) + " is saved"});
    const engine::ProjectFiles project = engineer.bed.Project("Tower");
    const auto stored = engine::FindUnitRecord(project, tag.toStdString());
    QVERIFY(stored.has_value());
    QCOMPARE(QString::fromStdString(stored->unitTag), tag);
    QCOMPARE(QString::fromStdString(stored->Loc), place);
    QCOMPARE(engine::ReadUnitFile(project).records.size(), std::size_t{edited ? 1U : 2U});
    if (!edited) {
        QCOMPARE(QString::fromStdString(engine::FindUnitRecord(project, "U1")->Loc), storedPlace);
    }
}

// The double click of the pick leaves the focus on the candidate grid: Enter there acts as Update.
void UnitIdentificationTest::enterRightAfterThePickStores() {
    Engineer engineer;
    engineer.Click("cmdAdd");
    engineer.TypeInto("txtUnitTag", "T7");
    engineer.ExecuteAndPick();
    QCOMPARE(QApplication::focusWidget(), Find<QTableWidget>(engineer.window.get(), "fgModel"));
    engineer.bed.messages.shown.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(engineer.bed.messages.Texts(), QStringList{"Unit Tag T7           is saved"});
    QVERIFY(engine::FindUnitRecord(engineer.bed.Project("Tower"), "T7").has_value());
    QVERIFY(engineer.bed.state.EditMode.empty());
}

void UnitIdentificationTest::leadingBlanksKeptThroughAnEdit_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("place");
    QTest::newRow("IdentificationBeginsWithBlanks") << "LB-2"
                                                    << "  Lobby";
    QTest::newRow("TagBeginsWithBlanks") << "  T5"
                                         << "Lobby";
    QTest::newRow("BothBeginWithABlank") << " T6"
                                         << " Hall 2 ";
}

// A tag or identification typed with blanks in front: the unit file holds them, a window opened afresh shows
// them, and an Edit that changes only the quantity writes the texts back byte for byte.
void UnitIdentificationTest::leadingBlanksKeptThroughAnEdit() {
    QFETCH(QString, tag);
    QFETCH(QString, place);
    // The tag's and the identification's bytes as the unit file holds them.
    const auto storedTexts = [](const engine::ProjectFiles& project) {
        const std::string bytes = engine::ReadFileContents(project.UnitsPath());
        constexpr std::size_t at = engine::UnitRecord::kUnitTagOffset;
        constexpr std::size_t width = engine::UnitRecord::kUnitTagWidth;
        constexpr std::size_t placeAt = at + width + 3; // behind the basis
        return QStringList{QString::fromLatin1(bytes.substr(at, width)),
                           QString::fromLatin1(bytes.substr(placeAt, engine::UnitRecord::kLocationWidth))};
    };
    const QStringList typed{tag.leftJustified(12), place.leftJustified(20)};
    Engineer engineer;
    const engine::ProjectFiles project = engineer.bed.Project("Tower");
    engineer.AddUnit(tag, place);
    QCOMPARE(storedTexts(project), typed);

    engineer.window = engineer.bed.Open("Tower");
    Activate(engineer.window.get());
    engineer.tabs = Find<QTabWidget>(engineer.window.get(), "sstFCU");
    engineer.window->LoadUnitData({tag.trimmed().toStdString()});
    engineer.ClickTab(1);
    QCOMPARE(Find<QLineEdit>(engineer.window.get(), "txtUnitTag")->text(), tag);
    QCOMPARE(Find<QLineEdit>(engineer.window.get(), "txtUnitLoc")->text(),
             QString(place).remove(QRegularExpression(" +$")));
    engineer.Click("cmdEdit");
    engineer.TypeInto("txtQty", "2");
    engineer.ExecuteAndPick();
    engineer.Click("cmdUpdate");
    QVERIFY2(engineer.bed.state.EditMode.empty(), qPrintable(engineer.bed.messages.Texts().join(" | ")));
    QCOMPARE(storedTexts(project), typed);
    QCOMPARE(engine::FindUnitRecord(project, tag.toStdString())->qty, std::int16_t{2});
}

// The multi-unit window's pick stores at once, with the location its box shows then, not the one it held
// when Execute ran.
void UnitIdentificationTest::multiUnitPickStoresTheLocationShown() {
    UnitWindowTestBed bed;
    bed.WriteProject("Tower", QbraCeilingBand());
    auto window = bed.Open("Tower", kMultiUnitWindow);
    window->AddNew();
    auto* location = Find<QLineEdit>(window.get(), "txtUnitLoc");
    location->setText("Room 1");
    window->Execute();
    location->setText("Room 5");
    bed.messages.answers = {true, true, true};
    Find<QTableWidget>(window.get(), "fgModel")->setCurrentCell(2, 1);
    window->Pick();
    const auto stored = engine::FindUnitRecord(bed.Project("Tower"), "FCU-1");
    QVERIFY2(stored.has_value(), qPrintable(bed.messages.Texts().join(" | ")));
    QCOMPARE(QString::fromStdString(stored->Loc).trimmed(), QString("Room 5"));
}

namespace {

// Clicks into the quantity box, takes what it holds away with Backspace from its end and types the quantity,
// its point with the keypad's decimal key. The box swallows every point key, so a quantity with a point is
// then set as text, as code filling the box does: Execute and Update still guard against it.
void TypeQuantity(QWidget* window, const QString& quantity) {
    auto* box = Find<QLineEdit>(window, "txtQty");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_End);
    while (!box->text().isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    for (const QChar c : quantity) {
        if (c == QLatin1Char('.')) {
            QTest::keyClick(box, Qt::Key_Period, Qt::KeypadModifier);
        } else {
            QTest::keyClicks(box, QString(c));
        }
    }
    QCOMPARE(box->text(), QString(quantity).remove(QLatin1Char('.')));
    box->setText(quantity);
}

} // namespace

void UnitIdentificationTest::quantityNotWholeIsRefused_data() {
    QTest::addColumn<bool>("edited");    // a stored unit opened with Edit; else a new one of Add New
    QTest::addColumn<bool>("afterPick"); // typed after Execute and a pick, refused by Update; else by Execute
    QTest::newRow("NewUnitBeforeExecute") << false << false;
    QTest::newRow("NewUnitAfterThePick") << false << true;
    QTest::newRow("EditedUnitBeforeExecute") << true << false;
    QTest::newRow("EditedUnitAfterThePick") << true << true;
}

// 2.5 typed into the quantity box: Execute, or Update after the pick, refuses it and names the box; the unit
// file stays as it was (the stored unit keeps its quantity 1), and the window goes on adding or editing. The
// multi-unit window's box takes no keys: the walk fills it from the input sheet, whose quantity that is not
// whole the walk refuses (SheetAsSeenTest).
void UnitIdentificationTest::quantityNotWholeIsRefused() {
    QFETCH(bool, edited);
    QFETCH(bool, afterPick);
    const QString refusal =
        "The quantity in the box Qty, \"2.5\", is not a whole number: enter the number of "
        "units as a whole number.";
    Engineer engineer;
    UnitWindowTestBed& bed = engineer.bed;
    const std::filesystem::path units = bed.Project("Tower").UnitsPath();
    if (edited) {
        engineer.AddUnit("T3", "Lobby");
        engineer.window->LoadUnitData({"T3"});
        engineer.Click("cmdEdit");
    } else {
        engineer.Click("cmdAdd");
    }
    const std::string before = engine::ReadFileContents(units);
    if (afterPick) {
        engineer.ExecuteAndPick();
    }
    TypeQuantity(engineer.window.get(), "2.5");
    bed.messages.shown.clear();
    engineer.Click(afterPick ? "cmdUpdate" : "cmdCalculate");

    QCOMPARE(bed.messages.Texts(), QStringList{refusal});
    QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(engineer.window.get(), "txtQty"));
    QCOMPARE(QString::fromStdString(bed.state.EditMode), QString(edited ? "Edit" : "Add"));
    if (!afterPick) {
        QCOMPARE(Find<QTableWidget>(engineer.window.get(), "fgModel")->rowCount(), 3); // nothing searched
    }
    QCOMPARE(engine::ReadFileContents(units), before);
    if (edited) {
        QCOMPARE(engine::FindUnitRecord(bed.Project("Tower"), "T3")->qty, std::int16_t{1});
    }
}

QTEST_MAIN(UnitIdentificationTest)
#include "UnitIdentificationTest.moc"

/*
 * Drives the container window as a user would: units are stored, the window is opened through the
 * hook in the application state, and its grid, labels and buttons are found by object name, so
 * renaming a control breaks these tests. Each test starts with a new folder, state and hooks. The
 * product database must be copied and the units written before the window opens, because it counts
 * while opening. Deletion is watched through guarded pointers, after the posted deletions have
 * been run by hand.
 */
#include "accessories/container/window/ContainerHooks.h"
#include "accessories/container/window/frmContainer.h"
#include "platform/workbook/WorkbookReader.h"
#include "session/AppState.h"
#include "tests/accessories/container/ContainerProjects.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/GridFit.h"
#include "tests/fixtures/ModalAnswerer.h"

#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <sqlite3.h>

using namespace selvane;
using selvane::testing::PlannedUnit;

// Qt Test runs all the slots on one object, so whatever a test changes in the members has to be
// reset in init or cleanup.
class ContainerWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows init and cleanup by their names and runs them around each test slot.
    void init();
    void cleanup();
    void showsTheStoredUnitsByKindWithTheEstimate();
    void kindWithoutPackSizesIsNamedAndNoCountShows();
    void onlyCloseClosesTheWindow();
    void exportWritesTheRowsShown();
    void keepsTheProjectItCounted();
    void everyTextShowsWhole();

private:
    // Opens the window through the project window's hook, as the Container button does.
    QPointer<accessories::frmContainer> OpenWindow();
    // Row 0 is the headings. The window must be open.
    QStringList GridRow(int row) const;
    void RunOnProductDatabase(const char* sql);

    std::unique_ptr<QTemporaryDir> dir_;
    AppState state_;
    QWidget mainWindow_;
    // Turns null by itself when the window is deleted, which the closing tests rely on and which
    // makes a further delete harmless.
    QPointer<accessories::frmContainer> window_;
};

void ContainerWindowTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // Before the hooks are installed, since a new state replaces the hooks along with everything
    // else.
    state_ = AppState{};
    state_.ProgramFolder = dir_->path().toStdString();
    state_.ProjectName = "Tower";
    std::filesystem::create_directories(state_.ProgramFolder / "projects");
    accessories::InstallContainerHooks(state_);
}

void ContainerWindowTest::cleanup() {
    // The window goes while its program folder still exists; a window already closed leaves null
    // here, which delete accepts.
    delete window_.data();
    dir_.reset();
}

// The hook hands back no window, so it is looked up among the top-level widgets. If none opened,
// the result is null, and callers verify it before use.
QPointer<accessories::frmContainer> ContainerWindowTest::OpenWindow() {
    // Removes the window of an earlier opening, so that the search below cannot find it again.
    delete window_.data();
    state_.Windows.ShowContainer(mainWindow_);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<accessories::frmContainer*>(widget)) {
            window_ = window;
        }
    }
    return window_;
}

QStringList ContainerWindowTest::GridRow(int row) const {
    const auto* grid = window_->findChild<QTableWidget*>(QStringLiteral("fgContain"));
    QStringList cells;
    for (int column = 0; column < grid->columnCount(); ++column) {
        // item() is null for a cell that was never set, so the window has to fill even its blank
        // cells with an item.
        cells << grid->item(row, column)->text();
    }
    return cells;
}

void ContainerWindowTest::RunOnProductDatabase(const char* sql) {
    sqlite3* db = nullptr;
    // SQLite creates a missing file on opening, so FCU.dat must have been copied before.
    QCOMPARE(sqlite3_open((state_.ProgramFolder / "FCU.dat").c_str(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Five stored units make three kinds: CE 14 adds up to 200 + 90 = 290, the unselected unit
// included, and the CC unit gets no row. The rows stand by quantity, 300, 290, 7, not in stored
// order.
void ContainerWindowTest::showsTheStoredUnitsByKindWithTheEstimate() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat"});
    const std::vector<PlannedUnit> units{{.range = "CE", .size = "14", .qty = 200},
                                         {.range = "CB", .size = "02", .qty = 300},
                                         {.range = "CE", .size = "14", .qty = 90, .selected = false},
                                         {.range = "VE", .size = "04", .qty = 7},
                                         {.range = "CC", .size = "04", .qty = 50}};
    testing::WriteUnits(state_.ProgramFolder, state_.ProjectName, units);

    QStringList lastEstimate;
    // The second opening is a new window over the same files and must give the same estimate.
    for (int opening = 0; opening < 2; ++opening) {
        QVERIFY(OpenWindow());
        QVERIFY(window_->isVisible());
        QVERIFY(!window_->isModal());
        QVERIFY(!window_->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        const auto* grid = window_->findChild<QTableWidget*>(QStringLiteral("fgContain"));
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(GridRow(0), (QStringList{"Series", "Size", "Qty", "Length", "Width"}));
        QCOMPARE(GridRow(1), (QStringList{"CB", "2", "300", "800", "580"}));
        QCOMPARE(GridRow(2), (QStringList{"CE", "14", "290", "1880", "640"}));
        QCOMPARE(GridRow(3), (QStringList{"VE", "4", "7", "1080", "640"}));
        const auto* lblContain = window_->findChild<QLabel*>(QStringLiteral("lblContain"));
        QCOMPARE(lblContain->text(), QStringLiteral("3 ( 40 Feet )"));
        QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Label4"))->isVisible());
        QVERIFY(!window_->findChild<QLabel*>(QStringLiteral("Label2"))->isVisible());
        lastEstimate << lblContain->text();
    }
    QCOMPARE(lastEstimate[0], lastEstimate[1]);
}

void ContainerWindowTest::kindWithoutPackSizesIsNamedAndNoCountShows() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat"});
    // Takes away the pack sizes of just the kind that the first unit below makes; its drain pan
    // and terminal box together give the block CB-ET.
    RunOnProductDatabase("DELETE FROM DimensionQBRA WHERE Range = 'CB' AND Size = '05' AND Option = 'ET'");
    testing::WriteUnits(
        state_.ProgramFolder, state_.ProjectName,
        {{.range = "CB", .size = "05", .qty = 200, .extendedDrainPan = true, .terminalBox = true},
         {.range = "VC", .size = "05", .qty = 10}});

    // Must exist before the window opens, because the message comes up during the opening and
    // would otherwise wait for an answer.
    ModalAnswerer answerer;
    QVERIFY(OpenWindow());
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY2(answerer.seen[0].text.contains(QStringLiteral("CB-ET size 5")),
             qPrintable(answerer.seen[0].text));
    // The kind keeps its row and quantity and only its length and width stay blank; the other kind
    // is filled in as usual.
    QCOMPARE(GridRow(1), (QStringList{"CB-ET", "5", "200", "", ""}));
    QCOMPARE(GridRow(2), (QStringList{"VC", "5", "10", "1040", "320"}));
    QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("lblContain"))->text(), QString());
    QVERIFY(window_->findChild<QLabel*>(QStringLiteral("Label4"))->isVisible());
}

void ContainerWindowTest::onlyCloseClosesTheWindow() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat"});
    QVERIFY(OpenWindow());
    QTest::keyClick(window_, Qt::Key_Escape);
    window_->close();
    // No event loop runs between these steps, so a deletion posted by Escape or close() would go
    // unnoticed unless it is carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The pointer is tested first, as it would be null had the window been deleted.
    QVERIFY(window_ && window_->isVisible());

    window_->findChild<QToolButton*>(QStringLiteral("cmdClose"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window_.isNull());
}

void ContainerWindowTest::exportWritesTheRowsShown() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat", "RuviDIR.uro"});
    testing::WriteUnits(state_.ProgramFolder, state_.ProjectName,
                        {{.range = "VC", .size = "10", .qty = 12},
                         {.range = "CB", .size = "03", .qty = 40, .stainlessDrainPan = true}});
    QVERIFY(OpenWindow());
    window_->findChild<QToolButton*>(QStringLiteral("cmdPrint"))->click();

    const workbook::Workbook book =
        workbook::ReadWorkbook(state_.ProgramFolder / "Reports" / "Tower Containerization Sheet.xlsx");
    const workbook::Sheet& sheet = book.SheetAt(0);
    for (int row = 1; row <= 2; ++row) {
        QStringList written;
        for (std::uint32_t column = 1; column <= 5; ++column) {
            // Grid row 1 is sheet row 6, hence the 5. Cells are compared as text, since the sheet
            // holds numbers where the grid holds strings.
            written << QString::fromStdString(
                sheet.ValueAt(workbook::MakeAddress(static_cast<std::uint32_t>(row) + 5, column)).ToText());
        }
        QCOMPARE(written, GridRow(row));
    }
    // Two kinds fill rows 6 and 7, so row 8 must be empty.
    QVERIFY(sheet.ValueAt("A8").IsEmpty());
    QVERIFY(window_->isVisible());
}

// The window names the project it counted and exports that project's sheet while another is current;
// opened for another project, it counts that one, and there is one window.
void ContainerWindowTest::keepsTheProjectItCounted() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat", "RuviDIR.uro"});
    testing::WriteUnits(state_.ProgramFolder, "Tower", {{.range = "VC", .size = "10", .qty = 12}});
    testing::WriteUnits(state_.ProgramFolder, "Annex", {{.range = "CE", .size = "04", .qty = 5}});
    QVERIFY(OpenWindow());
    QVERIFY(window_->windowTitle().contains(QStringLiteral("Tower")));

    // Only the current project changes; the open window still shows Tower.
    state_.ProjectName = "Annex";
    window_->findChild<QToolButton*>(QStringLiteral("cmdPrint"))->click();
    const std::filesystem::path reports = state_.ProgramFolder / "Reports";
    QVERIFY(std::filesystem::exists(reports / "Tower Containerization Sheet.xlsx"));
    QVERIFY(!std::filesystem::exists(reports / "Annex Containerization Sheet.xlsx"));

    // A second guarded pointer keeps watch on the first window while window_ moves on to the new
    // one.
    const QPointer<accessories::frmContainer> tower = window_;
    // Called directly, because OpenWindow would delete the first window itself and hide whether
    // the hook replaces it.
    state_.Windows.ShowContainer(mainWindow_);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tower.isNull());
    const QList<accessories::frmContainer*> open = mainWindow_.findChildren<accessories::frmContainer*>();
    QCOMPARE(open.size(), 1);
    // Lets GridRow read the new window and cleanup delete it.
    window_ = open.first();
    QVERIFY(window_->windowTitle().contains(QStringLiteral("Annex")));
    QCOMPARE(GridRow(1), (QStringList{"CE", "4", "5", "1080", "640"}));
}

// Every control lies inside the window and every text shows whole: the colon of "No. of Containers",
// the estimate, the note, the grid's headings and figures.
void ContainerWindowTest::everyTextShowsWhole() {
    testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat"});
    // Chosen for long texts: a block with a suffix, a two-digit size and a four-digit quantity.
    testing::WriteUnits(
        state_.ProgramFolder, state_.ProjectName,
        {{.range = "CB", .size = "14", .qty = 3000, .extendedDrainPan = true, .terminalBox = true},
         {.range = "VE", .size = "04", .qty = 7}});
    QVERIFY(OpenWindow());
    // Sizes are checked only once the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    const testing::WindowFitCheck fit = testing::CheckWindowFit(*window_);
    QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join(QLatin1Char('\n'))));
    const QStringList grid =
        testing::CheckGridFit(*window_->findChild<QTableWidget*>(QStringLiteral("fgContain")));
    QVERIFY2(grid.isEmpty(), qPrintable(grid.join(QLatin1Char('\n'))));
    // Makes sure that the check looked at these labels, as a label it passed over would report no
    // fault.
    for (const char* control : {"Label1", "lblContain", "Label3", "Label4", "Label32", "Label8"}) {
        QVERIFY2(fit.checked.contains(QLatin1String(control)), control);
    }
    // An empty estimate would fit in any case and prove nothing.
    QVERIFY(!window_->findChild<QLabel*>(QStringLiteral("lblContain"))->text().isEmpty());
    // With the variable set, a picture of the window is saved to that folder; a failed check above
    // returns before this.
    if (const QByteArray shot = qgetenv("SELVANE_GRAB_FOLDER"); !shot.isEmpty()) {
        window_->grab().save(QStringLiteral("%1/frmContainer.png").arg(QString::fromLocal8Bit(shot)));
    }
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(ContainerWindowTest)
#include "ContainerWindowTest.moc"

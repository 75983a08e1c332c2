#pragma once
// The program on a folder of its own, driven through its real windows as the engineer drives them: new
// projects with their defaults, the unit window's Add New, Execute, pick and Update, the automated
// selection's Import, the side tools, and the printing windows answered to a PDF file.

#include "tests/project/ProjectWindowsFixture.h"

#include "app/ProgramWindows.h"

#include "accessories/container/window/frmContainer.h"
#include "accessories/controls/window/frmControls.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "project/window/frmProject.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"
#include "session/AppState.h"
#include "tests/selection/automated/AutomatedTestBed.h"
#include "tests/selection/automated/CheckWindowAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <utility>

namespace roadtest {

using namespace selvane;

// What a test of roads sets first: the program's name, the test's own standard paths, no document opened,
// and the preview pages written into `pages`.
inline void PrepareRoads(const QTemporaryDir& pages) {
    QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
    QStandardPaths::setTestModeEnabled(true);
    qputenv("SELVANE_NO_OPEN", "1");
    QVERIFY(pages.isValid());
    qputenv("TEMP", pages.path().toUtf8());
}

// One road: the project's unit system and series, and what the engineer types on the defaults tab.
struct Road {
    QString units;  // "Imperial" or "International"
    QString series; // "QBRA", "QDRU", "KRVE"
    const char* basisOption;
    const char* basisBox;
    QString target;
    std::string region = "U"; // the installation's region code
    QString coil = "Cooling"; // or "Cooling + Heating"
    QString speed = "Medium";
    QString waterFlow = {};     // the water side by its flow rather than its leaving temperature
    QString option = {};        // an option ticked in the unit window before Execute
    bool accountFilter = false; // the filter's pressure drop taken into the rating
    QString defaultTag = QStringLiteral("RD-1"); // the defaults' unit tag; empty: none typed
};

// Answers the printing windows as the engineer does: Printer Setup prints to `printer` (a PDF file unless
// told) with the list price and the input data, the preview prints.
class PrintAnswerer : public QObject {
public:
    explicit PrintAnswerer(QString printer = QStringLiteral("PDF file")) : printer_(std::move(printer)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &PrintAnswerer::Answer);
        timer_.start();
    }
    int setUps = 0;
    int previews = 0;

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        if (modal->objectName() == QLatin1String("frmPrinterSetUp") && !handled_.contains(modal)) {
            handled_ << modal;
            ++setUps;
            auto* printers = modal->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            const int index = printers->findText(printer_);
            if (index < 0) {
                qFatal("Printer Setup offers no printer %s", qPrintable(printer_));
            }
            printers->setCurrentIndex(index);
            modal->findChild<QCheckBox*>(QStringLiteral("chkMLP"))->setChecked(true);
            modal->findChild<QCheckBox*>(QStringLiteral("chkInput"))->setChecked(true);
            QMetaObject::invokeMethod(modal->findChild<QAbstractButton*>(QStringLiteral("cmdPrint")), "click",
                                      Qt::QueuedConnection);
        } else if (modal->objectName() == QLatin1String("frmPrintPreview") && !handled_.contains(modal)) {
            handled_ << modal;
            ++previews;
            QMetaObject::invokeMethod(modal->findChild<QAbstractButton*>(QStringLiteral("cmd_Print")),
                                      "click", Qt::QueuedConnection);
        }
    }

    QString printer_;
    QTimer timer_;
    QList<QPointer<QWidget>> handled_;
};

template <typename Control> Control* Get(QWidget* window, const char* name) {
    auto* control = window->findChild<Control*>(QLatin1String(name));
    if (control == nullptr) {
        qFatal("no control %s", name);
    }
    return control;
}

// The pages of a PDF as text: the printed lines, with one blank between words whatever the layout put
// there.
inline QStringList PdfPages(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    QStringList pages;
    for (const QString& page :
         QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'), Qt::SkipEmptyParts)) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            lines << line.simplified();
        }
        pages << lines.join(QLatin1Char('\n'));
    }
    return pages;
}

inline QString PdfText(const std::filesystem::path& pdf) {
    return PdfPages(pdf).join(QLatin1Char('\n'));
}

inline QByteArray Bytes(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString Stored(const std::string& text) {
    return QString::fromStdString(rt::Trim(text));
}

// The program on a folder of its own, its main window shown, driven as the engineer drives it.
class RoadDriver {
public:
    explicit RoadDriver(const std::string& region = "U") : fixture_(region), main_(fixture_.Main()) {
        fixture_.CopyProgramFolder();
        InstallProgramWindows(*qApp, fixture_.State(), messages_);
        main_.show();
    }

    AppState& State() { return fixture_.State(); }
    ModalAnswerer& Answers() { return fixture_.Answers(); }
    engine::ProjectFiles Files(const QString& name) const { return fixture_.Files(name.toStdString()); }
    QString Said() { return fixture_.Answers().Texts().join(" | "); }

    // File > New Project, the header, Update; then the defaults tab: unit system, series, tag, the
    // selection basis and its target, the tolerances, Set.
    void NewProject(const QString& name, const Road& road) {
        main_.findChild<QAction*>(QStringLiteral("mnuCu"))->trigger();
        project::frmProject* window = main_.ProjectWindow();
        QVERIFY(window != nullptr);
        Get<QLineEdit>(window, "txtProj")->setText(name);
        Get<QLineEdit>(window, "txtLoc")->setText(QStringLiteral("Harbour Front"));
        Answers().Clear();
        Get<QToolButton>(window, "cmdUpdate")->click();
        QVERIFY2(Answers().Texts() == QStringList{"Please proceed to Project Defaults Selection Tab"},
                 qPrintable(Said()));

        Get<QTabWidget>(window, "sstProject")->setCurrentIndex(1);
        for (const auto& [combo, text] :
             {std::pair{"cboUnit", road.units}, std::pair{"cboSeries", road.series},
              std::pair{"cboCoil", road.coil}, std::pair{"cboSpeed", road.speed}}) {
            auto* box = Get<QComboBox>(window, combo);
            const int index = box->findText(text, Qt::MatchStartsWith);
            QVERIFY2(index >= 0, qPrintable(text));
            box->setCurrentIndex(index);
        }
        defaultTag_ = road.defaultTag;
        if (!road.defaultTag.isEmpty()) {
            Get<QLineEdit>(window, "txtUnitTag")->setText(road.defaultTag);
        }
        Get<QRadioButton>(window, road.basisOption)->click();
        Get<QLineEdit>(window, road.basisBox)->setText(road.target);
        if (!road.waterFlow.isEmpty()) {
            Get<QRadioButton>(window, "optWFR")->click();
            Get<QLineEdit>(window, "txtWFR")->setText(road.waterFlow);
        }
        Get<QLineEdit>(window, "txtTol1")->setText(QStringLiteral("10"));
        Get<QLineEdit>(window, "txtTol2")->setText(QStringLiteral("15"));
        Answers().Clear();
        Get<QToolButton>(window, "Command2")->click();
        QVERIFY2(Answers().Texts() == QStringList{road.series + " Default Data is saved. "},
                 qPrintable(Said()));
    }

    // The explorer: the tags listed under the project's "Units Selection", and a click on a unit node,
    // after which `window` is the unit window that shows it.
    QStringList ListedUnits(const QString& project) {
        QTreeWidgetItem* branch = fixture_.Node({project, QStringLiteral("Units Selection")});
        QStringList tags;
        for (int i = 0; branch != nullptr && i < branch->childCount(); ++i) {
            tags << branch->child(i)->text(0).trimmed();
        }
        return tags;
    }
    // A click with the mouse on the node reached by these texts ("PB", "Units Selection").
    void ClickNode(const QStringList& path) { fixture_.Click(path); }
    void ClickUnit(const QString& project, const QString& tag) {
        fixture_.Click({project, QStringLiteral("Units Selection"), tag});
        window = main_.findChild<selection::frmFCUSelect*>(QStringLiteral("frmFCUSelect"));
    }
    // The same on the unit node of that place (from 0), for units listed under one tag.
    void ClickUnitAt(const QString& project, int place) {
        QTreeWidgetItem* branch = fixture_.Node({project, QStringLiteral("Units Selection")});
        QVERIFY(branch != nullptr && place < branch->childCount());
        QTreeWidget* tree = branch->treeWidget();
        tree->scrollToItem(branch->child(place));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(branch->child(place)).center());
        window = main_.findChild<selection::frmFCUSelect*>(QStringLiteral("frmFCUSelect"));
    }

    // "Project Details" of the project in the explorer: the project window on it.
    project::frmProject* ProjectDetails(const QString& name) {
        fixture_.Click({name, QStringLiteral("Project Details")});
        return main_.ProjectWindow();
    }

    // File > New Project alone.
    void FileNewProject() { main_.findChild<QAction*>(QStringLiteral("mnuCu"))->trigger(); }
    project::frmProject* ProjectWindow() { return main_.ProjectWindow(); }

    // The explorer's "Units Selection" of the project opens the unit window on it.
    void OpenUnitsSelection(const QString& name) {
        fixture_.Click({name, "Units Selection"});
        window = main_.findChild<selection::frmFCUSelect*>(QStringLiteral("frmFCUSelect"));
        QVERIFY(window != nullptr);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(Get<QLabel>(window, "lblProject")->text().trimmed(), name);
    }

    // A new project with its defaults, and one unit stored through Add New, Execute, pick and Update.
    void NewProjectWithUnit(const QString& name, const Road& road) {
        NewProject(name, road);
        OpenUnitsSelection(name);
        AddNewAndExecute();
        PickHighlighted();
        Update();
    }

    // Add New, Execute; only the missing-values question may be asked.
    void AddNewAndExecute() {
        AddNew();
        Execute();
    }
    void AddNew() {
        Get<QToolButton>(window, "cmdAdd")->click();
        QCOMPARE(Get<QLineEdit>(window, "txtUnitTag")->text(), defaultTag_);
    }
    // Options, the item ticked, O.K.
    void TickOption(const QString& option) {
        Get<QToolButton>(window, "cmdOptions")->click();
        auto* list = Get<QListWidget>(window, "lstOption");
        const auto found = list->findItems(option, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(option));
        found.first()->setCheckState(Qt::Checked);
        Answers().Clear();
        Get<QToolButton>(window, "Command2")->click();
        QVERIFY2(Answers().Texts().isEmpty(), qPrintable(Said()));
    }
    void Execute() {
        Answers().Clear();
        Get<QToolButton>(window, "cmdCalculate")->click();
        for (const QString& text : Answers().Texts()) {
            QVERIFY2(text.endsWith(QStringLiteral("Do you want to proceed anyway?")), qPrintable(text));
        }
        auto* grid = Get<QTableWidget>(window, "fgModel");
        QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(),
                 "no candidate listed");
    }

    // A double click on the highlighted candidate (the first when only one is listed); `picked` keeps
    // the row's cells as they were shown.
    void PickHighlighted() {
        auto* grid = Get<QTableWidget>(window, "fgModel");
        const int row = grid->rowCount() > 3 ? grid->currentRow() : 2;
        QVERIFY(row >= 2);
        picked.clear();
        for (int column = 0; column < 13; ++column) {
            picked << grid->item(row, column)->text();
        }
        grid->scrollToItem(grid->item(row, 1));
        const QPoint place = grid->visualItemRect(grid->item(row, 1)).center();
        QVERIFY(grid->viewport()->rect().contains(place));
        Answers().Clear();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, place);
        QVERIFY2(Answers().Texts().isEmpty() ||
                     Answers().Texts().first().startsWith(QStringLiteral("Attention")),
                 qPrintable(Said()));
        QCOMPARE(grid->item(2, 1)->text().trimmed(), picked[1].trimmed());
    }

    // Update stores the unit.
    void Update(const QString& tag = QStringLiteral("RD-1")) {
        Answers().Clear();
        Get<QToolButton>(window, "cmdUpdate")->click();
        QVERIFY2(Answers().Texts() == QStringList{"Unit Tag " + tag.leftJustified(12) + " is saved"},
                 qPrintable(Said()));
    }

    // "Project Details" of the project in the explorer, then its "Print Performan." answered Yes; the
    // closing message is `closing`.
    void PrintProject(const QString& name, const QString& closing = QStringLiteral("Printing Completed")) {
        fixture_.Click({name, "Project Details"});
        project::frmProject* project = main_.ProjectWindow();
        QVERIFY(project != nullptr);
        Answers().Clear();
        Get<QToolButton>(project, "cmdPrint")->click();
        QVERIFY2(Answers().Texts() ==
                     QStringList({"This will print All Performance Sheets in this project, Do "
                                  "you want to continue?",
                                  closing}),
                 qPrintable(Said()));
    }

    // "Project Details" of the project, then an item of its Export list.
    void ExportFromProject(const QString& name, const QString& item) {
        fixture_.Click({name, "Project Details"});
        project::frmProject* project = main_.ProjectWindow();
        QVERIFY(project != nullptr);
        Answers().Clear();
        Get<QToolButton>(project, "cmdExport")->click();
        auto* list = Get<QListWidget>(project, "lstExport");
        QListWidgetItem* chosen = list->findItems(item, Qt::MatchExactly).value(0);
        QVERIFY(chosen != nullptr);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(chosen).center());
        QVERIFY2(Answers().Texts().isEmpty(), qPrintable(Said()));
    }

    // "Project Details" of a QBRA project, then one of its side tools: "Container" (cmdCalculate) or
    // "Controls" (cmdOptions). The project window closes.
    void OpenSideTool(const QString& name, const char* button) {
        fixture_.Click({name, "Project Details"});
        project::frmProject* project = main_.ProjectWindow();
        QVERIFY(project != nullptr);
        Get<QToolButton>(project, button)->click();
        QTRY_VERIFY(main_.ProjectWindow() == nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    accessories::frmControls* ControlsWindow() { return OnlyOne<accessories::frmControls>(); }
    accessories::frmContainer* ContainerWindow() { return OnlyOne<accessories::frmContainer>(); }
    template <typename Window> Window* OnlyOne() {
        const QList<Window*> open = main_.findChildren<Window*>();
        return open.size() == 1 ? open.first() : nullptr;
    }

    // The project window's Import with an input sheet of these rows, answered through the check window's
    // "Proceed" and the verification message: the multi-unit window walks the sheet from its first row.
    selection::frmFCUSelect*
    ImportRows(const std::vector<std::vector<std::pair<std::uint32_t, workbook::Value>>>& rows) {
        project::frmProject* project = main_.ProjectWindow();
        if (project == nullptr) {
            qWarning("no project window to import from");
            return nullptr;
        }
        const std::filesystem::path sheet = State().ProgramFolder / "Units.xlsx";
        workbook::SaveXlsx(selection::testing::InputWorkbook(rows), sheet);
        selection::testing::CheckWindowAnswerer proceed(QStringLiteral("Proceed"));
        Answers().ChooseFile(QString::fromStdString(sheet.string()));
        // Clicked from the event loop, as the engineer clicks: the project window closes inside the click and
        // is deleted once the click has returned to that loop.
        const auto multiUnit = [this] {
            return main_.ChildArea()->findChild<selection::frmFCUSelect*>(QStringLiteral("frmFCUMulti"));
        };
        QMetaObject::invokeMethod(Get<QToolButton>(project, "Command3"), "click", Qt::QueuedConnection);
        if (!QTest::qWaitFor([&] { return multiUnit() != nullptr && main_.ProjectWindow() == nullptr; },
                             60000)) {
            qWarning("Import opened no multi-unit window: %s", qPrintable(Said()));
        }
        return multiUnit();
    }

    selection::frmFCUSelect* window = nullptr;
    QStringList picked;

private:
    QString defaultTag_ = QStringLiteral("RD-1");
    selection::BoxMessages messages_; // outlives the windows that show through it
    ProjectWindowsFixture fixture_;
    project::frmMain& main_;
};

// Add New, the tag typed, Execute, the highlighted candidate picked, Update.
inline void StoreUnit(RoadDriver& driver, const QString& tag) {
    driver.AddNew();
    Get<QLineEdit>(driver.window, "txtUnitTag")->setText(tag);
    driver.Execute();
    driver.PickHighlighted();
    driver.Update(tag);
}

// What the unit window shows of its unit.
inline QStringList ShownUnit(QWidget* window) {
    return {Get<QLabel>(window, "lblProject")->text(), Get<QLineEdit>(window, "txtUnitTag")->text(),
            Get<QLineEdit>(window, "txtQty")->text(), Get<QLabel>(window, "lblMLP")->text(),
            Get<QTableWidget>(window, "fgModel")->item(2, 1)->text()};
}

} // namespace roadtest

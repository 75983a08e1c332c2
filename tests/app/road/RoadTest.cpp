// The road of one selection and one print through the real windows, as the engineer walks it: File > New
// Project, the header, Update, the defaults tab (unit system, series, conditions, Set), the explorer's
// "Units Selection", Add New, Execute, a double click on the highlighted candidate, Update, the list of
// selected units, Print > Printer Setup > Preview > Print to a PDF file. What the windows showed is then
// held against what the project files store and what the PDF prints.
#include "tests/project/ProjectWindowsFixture.h"

#include "app/state/AppState.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "printing/setup/frmPrinterSetUp.h"
#include "project/window/frmProject.h"
#include "selection/pricing/UnitPricing.h"
#include "selection/store/ShowUnitPanel.h"
#include "selection/unitwindow/UnitWindowHooks.h"
#include "selection/unitwindow/WindowMessages.h"
#include "selection/unitwindow/frmFCUSelect.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

using namespace selvane;

namespace {

// One road: the project's unit system and series, and what the engineer types on the defaults tab.
struct Road {
    QString units;  // "Imperial" or "International"
    QString series; // "QBRA", "QDRU", "KRVE"
    const char* basisOption;
    const char* basisBox;
    QString target;
};

// Answers the printing windows as the engineer does: Printer Setup prints to a PDF file with the list
// price and the input data, the preview prints.
class PrintAnswerer : public QObject {
public:
    PrintAnswerer() {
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
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF file")));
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

// The text without its thousands separators and surrounding blanks.
std::string PlainNumber(const QString& text) {
    std::string plain = rt::Trim(text.toStdString());
    std::erase(plain, ',');
    return plain;
}

// The figure of a grid cell agrees with the stored one to the decimals the cell shows.
bool AgreesWithCell(double stored, const QString& cell) {
    const std::string text = PlainNumber(cell);
    const auto shown = rt::ParseNumber(text);
    if (!shown) {
        return false;
    }
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return std::fabs(stored - *shown) <= 0.5 * std::pow(10.0, -decimals) * 1.0001 + 1e-9;
}

double Number(const QString& text) {
    return rt::Val(PlainNumber(text));
}

QString PdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    // The printed lines, with one blank between words whatever the layout put there.
    QStringList lines;
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        lines << line.simplified();
    }
    return lines.join(QLatin1Char('\n'));
}

QString Stored(const std::string& text) {
    return QString::fromStdString(rt::Trim(text));
}

} // namespace

Q_DECLARE_METATYPE(Road)

class RoadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Selvane"));
        QStandardPaths::setTestModeEnabled(true);
        qputenv("SELVANE_NO_OPEN", "1");
        QVERIFY(pageFolder_.isValid());
        qputenv("TEMP", pageFolder_.path().toUtf8());
    }
    void selectStorePrint_data();
    void selectStorePrint();

private:
    QTemporaryDir pageFolder_;
};

void RoadTest::selectStorePrint_data() {
    QTest::addColumn<Road>("road");
    QTest::newRow("QBRA Imperial") << Road{"Imperial", "QBRA", "optAFR", "txtAFR", "420"};
    QTest::newRow("QBRA International") << Road{"International", "QBRA", "optAFR", "txtAFR", "200"};
    QTest::newRow("QDRU Imperial") << Road{"Imperial", "QDRU", "optAFR", "txtAFR", "800"};
    QTest::newRow("QDRU International") << Road{"International", "QDRU", "optAFR", "txtAFR", "380"};
    QTest::newRow("KRVE Imperial") << Road{"Imperial", "KRVE", "optTotal", "txtTotCap", "12000"};
    QTest::newRow("KRVE International") << Road{"International", "KRVE", "optTotal", "txtTotCap", "3.5"};
}

void RoadTest::selectStorePrint() {
    QFETCH(Road, road);
    ProjectWindowsFixture fixture;
    AppState& state = fixture.State();
    // The rest of the program folder (pictures, drawings) as the build made it.
    for (const auto& entry : std::filesystem::directory_iterator(SELVANE_PROGRAM_DIR)) {
        const std::filesystem::path link = state.ProgramFolder / entry.path().filename();
        const std::string name = entry.path().filename().string();
        if (!std::filesystem::exists(link) && name != "projects" && name != "Reports") {
            std::filesystem::create_symlink(entry.path(), link);
        }
    }
    selection::BoxMessages messages;
    selection::InstallUnitWindowHooks(state, messages);
    state.Windows.ShowPrinterSetUp = [&state](QWidget& caller) {
        printing::ShowPrinterSetUp(state, &caller);
    };
    PrintAnswerer printing;
    ModalAnswerer& answers = fixture.Answers();
    project::frmMain& main = fixture.Main();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    // File > New Project, the header, Update.
    const QString name = QStringLiteral("Road ") + road.series;
    main.findChild<QAction*>(QStringLiteral("mnuCu"))->trigger();
    project::frmProject* projectWindow = main.ProjectWindow();
    QVERIFY(projectWindow != nullptr);
    Get<QLineEdit>(projectWindow, "txtProj")->setText(name);
    Get<QLineEdit>(projectWindow, "txtLoc")->setText(QStringLiteral("Harbour Front"));
    Get<QToolButton>(projectWindow, "cmdUpdate")->click();
    QVERIFY2(answers.Texts() == QStringList{"Please proceed to Project Defaults Selection Tab"},
             qPrintable(answers.Texts().join(" | ")));

    // Project Default Settings: unit system, series, tag, the selection basis and its target, Set.
    Get<QTabWidget>(projectWindow, "sstProject")->setCurrentIndex(1);
    auto choose = [&](const char* combo, const QString& text) {
        auto* box = Get<QComboBox>(projectWindow, combo);
        const int index = box->findText(text, Qt::MatchStartsWith);
        QVERIFY2(index >= 0, qPrintable(text));
        box->setCurrentIndex(index);
    };
    choose("cboUnit", road.units);
    choose("cboSeries", road.series);
    Get<QLineEdit>(projectWindow, "txtUnitTag")->setText(QStringLiteral("RD-1"));
    Get<QRadioButton>(projectWindow, road.basisOption)->click();
    Get<QLineEdit>(projectWindow, road.basisBox)->setText(road.target);
    Get<QLineEdit>(projectWindow, "txtTol1")->setText(QStringLiteral("10"));
    Get<QLineEdit>(projectWindow, "txtTol2")->setText(QStringLiteral("15"));
    answers.Clear();
    Get<QToolButton>(projectWindow, "Command2")->click();
    QVERIFY2(answers.Texts() == QStringList{road.series + " Default Data is saved. "},
             qPrintable(answers.Texts().join(" | ")));

    // The explorer's "Units Selection" opens the unit window; Add New, Execute.
    fixture.Click({name, "Units Selection"});
    auto* window = main.findChild<selection::frmFCUSelect*>();
    QVERIFY(window != nullptr);
    QTRY_VERIFY(window->isVisible());
    Get<QToolButton>(window, "cmdAdd")->click();
    QCOMPARE(Get<QLineEdit>(window, "txtUnitTag")->text(), QStringLiteral("RD-1"));
    answers.Clear();
    Get<QToolButton>(window, "cmdCalculate")->click();
    for (const QString& text : answers.Texts()) {
        QVERIFY2(text.endsWith(QStringLiteral("Do you want to proceed anyway?")), qPrintable(text));
    }
    auto* grid = Get<QTableWidget>(window, "fgModel");
    QVERIFY2(grid->rowCount() > 2 && !grid->item(2, 1)->text().trimmed().isEmpty(), "no candidate listed");

    // A double click on the highlighted candidate (the first when only one is listed).
    const int picked = grid->rowCount() > 3 ? grid->currentRow() : 2;
    QVERIFY(picked >= 2);
    QStringList row;
    for (int column = 0; column < 13; ++column) {
        row << grid->item(picked, column)->text();
    }
    grid->scrollToItem(grid->item(picked, 1));
    const QPoint place = grid->visualItemRect(grid->item(picked, 1)).center();
    QVERIFY(grid->viewport()->rect().contains(place));
    answers.Clear();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, place);
    QVERIFY2(answers.Texts().isEmpty() || answers.Texts().first().startsWith(QStringLiteral("Attention")),
             qPrintable(answers.Texts().join(" | ")));
    QCOMPARE(grid->item(2, 1)->text().trimmed(), row[1].trimmed());

    // Update stores the unit.
    answers.Clear();
    Get<QToolButton>(window, "cmdUpdate")->click();
    QVERIFY2(answers.Texts() ==
                 QStringList{"Unit Tag " + QStringLiteral("RD-1").leftJustified(12) + " is saved"},
             qPrintable(answers.Texts().join(" | ")));

    // The stored unit is the row double-clicked, at the unit's speed.
    const engine::ProjectFiles files = fixture.Files(name.toStdString());
    const auto stored = engine::FindUnitRecord(files, "RD-1");
    QVERIFY(stored.has_value());
    QCOMPARE(Stored(stored->model), row[1].trimmed());
    const engine::SpeedPerformance* block = selection::SpeedBlock(*stored, false);
    QVERIFY(block != nullptr);
    const char* names[] = {"AFR", "TotCap", "SenCap", "ldb", "lwb", "EWT", "LWT", "wfr", "wpd"};
    const double figures[] = {block->AFR, block->TotCap, block->SenCap, block->ldb, block->lwb,
                              block->EWT, block->LWT,    block->wfr,    block->wpd};
    for (int i = 0; i < 9; ++i) {
        QVERIFY2(AgreesWithCell(figures[i], row[3 + i]),
                 qPrintable(
                     QStringLiteral("%1: stored %2, row %3").arg(names[i]).arg(figures[i]).arg(row[3 + i])));
    }
    QCOMPARE(Stored(stored->unit.AFR), grid->item(1, 3)->text().trimmed());
    QCOMPARE(Stored(stored->Units), road.units);

    // The price shown is the price stored and the sum of its lines: the model line is the price the row
    // listed, the options and special requests add theirs.
    const QString shown = Get<QLabel>(window, "lblMLP")->text();
    QCOMPARE(shown.toStdString(), selection::UnitPriceCaption(*stored));
    QVERIFY2(std::fabs(Number(shown) -
                       (rt::Val(stored->UnitMLP) + rt::Val(stored->OptMLP) + rt::Val(stored->SQMlp))) < 0.005,
             qPrintable(shown));
    QVERIFY2(std::fabs(rt::Val(stored->UnitMLP) - Number(row[12])) < 0.005,
             qPrintable(QString::fromStdString(stored->UnitMLP) + " / " + row[12]));

    // The project's revision date is today.
    QCOMPARE(engine::ReadProjectRecord(files).record.RevisionDate, rt::Today());

    // Selected Units lists the unit with its size, air flow and total price.
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(0);
    auto* list = Get<QTableWidget>(window, "fgSelect");
    int listed = -1;
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->item(r, 1) != nullptr && list->item(r, 1)->text().trimmed() == QLatin1String("RD-1")) {
            listed = r;
        }
    }
    QVERIFY(listed > 0);
    QCOMPARE(list->item(listed, 5)->text().trimmed(), row[1].trimmed());
    QVERIFY2(std::fabs(Number(list->item(listed, 10)->text()) - Number(shown) * stored->qty) < 0.005,
             qPrintable(list->item(listed, 10)->text()));
    Get<QTabWidget>(window, "sstFCU")->setCurrentIndex(1);

    // Print > Printer Setup (PDF file, list price, input data) > Preview > Print.
    answers.Clear();
    Get<QToolButton>(window, "cmdPrint")->click();
    QCOMPARE(printing.setUps, 1);
    QCOMPARE(printing.previews, 1);
    QVERIFY2(answers.Texts().isEmpty(), qPrintable(answers.Texts().join(" | ")));
    const std::filesystem::path pdf =
        state.ProgramFolder / "Reports" / (name.toStdString() + " Performance Data Sheet RD-1.pdf");
    QVERIFY(std::filesystem::exists(pdf));
    const QString text = PdfText(pdf);
    const QString capacity = Stored(stored->unit.cap);
    const QStringList printed{
        "PERFORMANCE DATA SHEET",
        "RD-1",
        Stored(stored->noman).simplified(),
        QString::fromStdString(rt::CStr(std::round(block->AFR))) + " " + Stored(stored->unit.AFR),
        QString::fromStdString(rt::CStr(static_cast<float>(block->TotCap))) + " " + capacity,
        QString::fromStdString(rt::CStr(static_cast<float>(block->SenCap))) + " " + capacity,
        shown,
    };
    for (const QString& expected : printed) {
        QVERIFY2(text.contains(expected), qPrintable(expected + " not in: " + text.left(900)));
    }
    // Each speed's air flow in the output data, in the order High, Medium, Low.
    const QString airFlows = QStringLiteral("Air Flow Rate [ %1 ] %2 %3 %4")
                                 .arg(Stored(stored->unit.AFR))
                                 .arg(std::lround(stored->CoolHigh.AFR))
                                 .arg(std::lround(stored->CoolMedium.AFR))
                                 .arg(std::lround(stored->CoolLow.AFR));
    QVERIFY2(text.contains(airFlows), qPrintable(airFlows + " not in: " + text));
}

QTEST_MAIN(RoadTest)
#include "RoadTest.moc"

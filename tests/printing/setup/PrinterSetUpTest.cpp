// The printer set-up dialog and its dispatch on PrintMode: options, copies, the saved printer, the jobs of
// each mode, unknown modes and Cancel.
#include "PreviewStandIn.h"
#include "RecordingDevice.h"
#include "SheetProgramFolder.h"
#include "tests/fixtures/PrintServer.h"
#include "tests/fixtures/WindowFit.h"

#include "printing/preview/PreviewWindowHost.h"
#include "printing/printer/Printer.h"
#include "printing/printer/PrintingSystem.h"
#include "printing/setup/PrintDispatch.h"
#include "printing/setup/frmPrinterSetUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <stdexcept>

using namespace selvane;
using namespace selvane::testing;
using printing::frmPrinterSetUp;

namespace {

template <typename T> T* Child(QWidget& window, const char* name) {
    T* child = window.findChild<T*>(QLatin1String(name));
    if (child == nullptr) {
        qFatal("no control %s", name);
    }
    return child;
}

// Closes the message boxes the dialog shows and keeps their texts.
class MessageCatcher {
public:
    MessageCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                    texts << box->text();
                    box->accept();
                }
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

// A printing system that notes each question it is asked and whether the engineer waited for it (asked on
// the main thread). Its installed printers are the names it is given; a PDF device stands in for each. It
// takes every job, or refuses from the job numbered `refuseFrom` (from 1) on, as a queue that stops
// accepting jobs, or, when `unconfirmed`, as a server that stops answering once it has a job whole, or,
// when `fails`, fails as a program's part may (an exception).
class NotingPrintingSystem : public printing::PrintingSystem {
public:
    struct Question {
        QString what;
        bool onMainThread;
    };
    struct Job {
        QString printer;
        std::string title;
        bool pdf;       // the file handed over held a PDF document
        bool hourglass; // the program showed the wait cursor while the job was handed over
    };

    bool Answers() const override {
        Note(QStringLiteral("answers"));
        return true;
    }
    std::string NoAnswer() const override { return "The printing system does not answer."; }
    QStringList InstalledPrinters() const override {
        Note(QStringLiteral("installed"));
        std::lock_guard lock(mutex_);
        return installed_;
    }
    QString DefaultPrinter() const override {
        Note(QStringLiteral("default"));
        return QStringLiteral("Office Laser");
    }
    std::optional<printing::PrinterDevice> MakeDevice(const QString& deviceName) const override {
        Note(QStringLiteral("device ") + deviceName);
        if (deviceName == printing::Printer::kPdfFile) {
            return printing::PlatformPrintingSystem().MakeDevice(deviceName);
        }
        if (!InstalledNow().contains(deviceName)) {
            return std::nullopt;
        }
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        return printing::PrinterDevice{std::move(device), QStringLiteral("Laser 4000"),
                                       QStringLiteral("Room 2.14"), false};
    }

    printing::JobAnswer Submit(const QString& deviceName, const printing::PrinterJob& job) const override {
        std::ifstream file(job.pdf, std::ios::binary);
        std::string head(5, '\0');
        file.read(head.data(), 5);
        const QCursor* cursor = QApplication::overrideCursor();
        jobs.push_back(
            {deviceName, job.title, head == "%PDF-", cursor != nullptr && cursor->shape() == Qt::WaitCursor});
        if (fails) {
            throw std::runtime_error("The printing system failed.");
        }
        if (refuseFrom > 0 && jobs.size() >= refuseFrom && unconfirmed) {
            return {.taken = false,
                    .unconfirmed = true,
                    .jobId = 0,
                    .reason = "The printing system at \"hung\" did not confirm the job: it may still print."};
        }
        if (refuseFrom > 0 && jobs.size() >= refuseFrom) {
            return {.taken = false,
                    .jobId = 0,
                    .reason = "Destination \"" + deviceName.toStdString() + "\" is not accepting jobs."};
        }
        return {.taken = true, .jobId = static_cast<int>(jobs.size()), .reason = {}};
    }

    void Install(const QStringList& names) {
        std::lock_guard lock(mutex_);
        installed_ = names;
    }
    std::vector<Question> Questions() const {
        std::lock_guard lock(mutex_);
        return questions_;
    }

    std::size_t refuseFrom = 0;
    bool unconfirmed = false;
    bool fails = false;
    mutable std::vector<Job> jobs; // asked on the main thread only

private:
    QStringList InstalledNow() const {
        std::lock_guard lock(mutex_);
        return installed_;
    }
    void Note(const QString& what) const {
        std::lock_guard lock(mutex_);
        questions_.push_back({what, QThread::currentThread() == QCoreApplication::instance()->thread()});
    }

    mutable std::mutex mutex_;
    QStringList installed_{QStringLiteral("Office Laser")};
    mutable std::vector<Question> questions_;
};

// A printing system that says it is there and then holds the list of printers until released, as a server
// that stops answering between two questions. It lets go by itself after a minute, so that a printer that
// waits for it fails the test instead of hanging it.
class HangingPrintingSystem : public printing::PrintingSystem {
public:
    bool Answers() const override { return true; }
    std::string NoAnswer() const override { return "The printing system at \"hung\" does not answer."; }
    QStringList InstalledPrinters() const override {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::minutes(1), [this] { return release_; });
        return {QStringLiteral("Office Laser")};
    }
    QString DefaultPrinter() const override { return {}; }
    std::optional<printing::PrinterDevice> MakeDevice(const QString& deviceName) const override {
        if (deviceName != printing::Printer::kPdfFile) {
            return std::nullopt;
        }
        return printing::PlatformPrintingSystem().MakeDevice(deviceName);
    }
    printing::JobAnswer Submit(const QString&, const printing::PrinterJob&) const override { return {}; }

    void Release() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable released_;
    bool release_ = false;
};

// The longest a question to the printing system may hold the engineer (connecting and the answer are each
// bounded), with a margin.
constexpr std::chrono::seconds kHeldAtMost = 2 * printing::kAnswerWait + std::chrono::seconds(5);

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i) {
        items << list.itemText(i);
    }
    return items;
}

engine::UnitRecord StoredUnit(const std::string& tag) {
    engine::UnitRecord unit = FrameUnit();
    unit.unitTag = tag;
    return unit;
}

} // namespace

class PrinterSetUpTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    void initTestCase() {
        // The stored settings of this test, not of the user running it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
    }
    void init() {
        QSettings settings(QStringLiteral("Selvane"), QCoreApplication::applicationName());
        settings.clear();
    }

    void sheetModesShowBothFlagsTheControlsModeNeither_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("shown");
        QTest::newRow("Performance") << "Performance" << true;
        QTest::newRow("Project") << "Project" << true;
        QTest::newRow("Controls") << "Controls" << false;
    }
    void sheetModesShowBothFlagsTheControlsModeNeither() {
        QFETCH(QString, mode);
        QFETCH(bool, shown);
        SheetProgramFolder folder("setup_flags");
        AppState& state = folder.State();
        state.PrintMode = mode.toStdString();
        state.ColorPrinting = 0;
        printing::Printer printer;
        ScriptedPreview preview;
        frmPrinterSetUp dialog(state, {state.ProjectName, {}}, printer, preview);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Printer Setup"));
        auto* input = Child<QCheckBox>(dialog, "chkInput");
        auto* mlp = Child<QCheckBox>(dialog, "chkMLP");
        QCOMPARE(input->isVisible(), shown);
        QCOMPARE(mlp->isVisible(), shown);
        QVERIFY(input->isChecked() && !mlp->isChecked());
        QCOMPARE(state.ColorPrinting, std::int16_t{-1}); // every activation starts in colour
        QVERIFY(!Child<QPushButton>(dialog, "cmdPreview")->isEnabled());
        QVERIFY(!Child<QRadioButton>(dialog, "optOrien_0")->isEnabled());
        QVERIFY(Child<QRadioButton>(dialog, "optQuality_1")->isChecked());
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const selvane::testing::WindowFitCheck fit = selvane::testing::CheckWindowFit(dialog);
        QVERIFY2(fit.faults.isEmpty(), qPrintable(fit.faults.join("\n"))); // every text whole
        QVERIFY(fit.checked.contains(QStringLiteral("cmdPreview")));
    }

    void copiesStayBetweenOneAnd999_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0"
                           << "1";
        QTest::newRow("empty") << ""
                               << "1";
        QTest::newRow("1500") << "1500"
                              << "999";
        QTest::newRow("250") << "250"
                             << "250";
    }
    void copiesStayBetweenOneAnd999() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SheetProgramFolder folder("setup_copies");
        printing::Printer printer;
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        auto* copies = Child<QLineEdit>(dialog, "txtCopies");
        copies->setText(typed);
        QCOMPARE(copies->text(), shown);
        QCOMPARE(Child<QScrollBar>(dialog, "VScroll")->value(), shown.toInt());
    }

    void copiesTakeDigitsOnlyAndFollowTheScrollBar() {
        SheetProgramFolder folder("setup_keys");
        printing::Printer printer;
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        dialog.show();
        auto* copies = Child<QLineEdit>(dialog, "txtCopies");
        copies->setFocus();
        copies->end(false);
        QTest::keyClicks(copies, QStringLiteral("a-+2"));
        QTest::keyClick(copies, Qt::Key_Backspace);
        QCOMPARE(copies->text(), QStringLiteral("12"));
        Child<QScrollBar>(dialog, "VScroll")->setValue(7);
        QCOMPARE(copies->text(), QStringLiteral("7"));
        QTest::keyClick(copies, Qt::Key_Return); // moves on; the job does not start
        QVERIFY(dialog.isVisible());
        QVERIFY(!copies->hasFocus());
    }

    void theSavedPrinterIsChosenElseTheCurrentOne_data() {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("copies");
        QTest::newRow("saved PDF file") << "PDF file"
                                        << "12";
        QTest::newRow("a printer no longer installed") << "Gone Printer"
                                                       << "3";
        QTest::newRow("none saved") << ""
                                    << "";
    }
    void theSavedPrinterIsChosenElseTheCurrentOne() {
        QFETCH(QString, saved);
        QFETCH(QString, copies);
        {
            QSettings settings(QStringLiteral("Selvane"), QCoreApplication::applicationName());
            if (!saved.isEmpty()) {
                settings.setValue(QStringLiteral("Options/Printer"), saved);
                settings.setValue(QStringLiteral("Options/Copies"), copies);
            }
        }
        SheetProgramFolder folder("setup_saved");
        printing::Printer printer;
        const QString current = printer.DeviceName();
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        auto* list = Child<QComboBox>(dialog, "cboPrinter");
        QCOMPARE(list->itemText(list->count() - 1), QStringLiteral("PDF file")); // our entry, always there
        QCOMPARE(list->currentText(), saved == QLatin1String("PDF file") ? saved : current);
        QCOMPARE(printer.DeviceName(), list->currentText());
        QCOMPARE(Child<QLineEdit>(dialog, "txtCopies")->text(),
                 copies.isEmpty() ? QStringLiteral("1") : copies);
    }

    void withoutInstalledPrintersThePdfFileIsChosen() {
        QCOMPARE(printing::Printer::StartingDeviceName(QString()), QStringLiteral("PDF file"));
        QCOMPARE(printing::Printer::StartingDeviceName(QStringLiteral("Office Laser")),
                 QStringLiteral("Office Laser"));
        SheetProgramFolder folder("setup_noprinter");
        printing::Printer printer;
        QVERIFY(printer.Select(printing::Printer::kPdfFile));
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        QCOMPARE(Child<QComboBox>(dialog, "cboPrinter")->currentText(), QStringLiteral("PDF file"));
        QCOMPARE(Child<QLineEdit>(dialog, "txtDriver")->text(), QStringLiteral("PDF"));
        QCOMPARE(Child<QLineEdit>(dialog, "txtPort")->text(), QStringLiteral("Reports"));
    }

    void colourAndQualityOptionsSetThePrinter() {
        SheetProgramFolder folder("setup_options");
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        dialog.show();
        Child<QRadioButton>(dialog, "optColor_1")->click();
        QCOMPARE(folder.State().ColorPrinting, std::int16_t{0});
        QCOMPARE(printer.ColorMode(), 1);
        Child<QRadioButton>(dialog, "optColor_0")->click();
        QCOMPARE(folder.State().ColorPrinting, std::int16_t{-1});
        QCOMPARE(printer.ColorMode(), 2);
        const std::array<int, 3> dpi = {150, 300, 600};
        for (int i = 0; i < 3; ++i) {
            dialog.findChild<QRadioButton*>(QStringLiteral("optQuality_%1").arg(i))->click();
            QCOMPARE(printer.Resolution(), dpi[static_cast<std::size_t>(i)]);
        }
    }

    // The choices made on the printer outlive the window: opened again, it shows them and the printer keeps
    // them. The layout's own selections (Color, Normal, Portrait) choose nothing.
    void theChoicesOnThePrinterOutliveTheWindow_data() {
        QTest::addColumn<int>("colour");  // option index: 0 Color, 1 Grayscale
        QTest::addColumn<int>("quality"); // 0 Draft, 1 Normal, 2 Best
        QTest::newRow("grayscale, draft") << 1 << 0;
        QTest::newRow("grayscale, best") << 1 << 2;
        QTest::newRow("colour, best") << 0 << 2;
    }
    void theChoicesOnThePrinterOutliveTheWindow() {
        QFETCH(int, colour);
        QFETCH(int, quality);
        SheetProgramFolder folder("setup_kept");
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        printer.SetOrientation(2); // a printer set to landscape
        ScriptedPreview preview;
        {
            frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
            dialog.show();
            QVERIFY(Child<QRadioButton>(dialog, "optOrien_1")->isChecked());
            dialog.findChild<QRadioButton*>(QStringLiteral("optColor_%1").arg(colour))->click();
            dialog.findChild<QRadioButton*>(QStringLiteral("optQuality_%1").arg(quality))->click();
            Child<QPushButton>(dialog, "cmdQuit")->click();
        }
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        dialog.show();
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optColor_%1").arg(colour))->isChecked());
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("optQuality_%1").arg(quality))->isChecked());
        QVERIFY(Child<QRadioButton>(dialog, "optOrien_1")->isChecked());
        QCOMPARE(printer.ColorMode(), colour == 1 ? 1 : 2);
        const std::array<int, 3> dpi = {150, 300, 600};
        QCOMPARE(printer.Resolution(), dpi[static_cast<std::size_t>(quality)]);
        QCOMPARE(printer.Orientation(), 2);
    }

    // A print server that takes connections and never answers: the window opens within the bound with what
    // is known, the PDF file, and says that the printing system does not answer; opening the list does not
    // hold it either.
    void aPrintingSystemThatDoesNotAnswerIsSaid() {
        SheetProgramFolder folder("setup_silent");
        PrintServer server;
        server.AddQueue("Laser");
        server.Freeze();
        const QString noAnswer = QStringLiteral("The printing system at \"%1\" does not answer.")
                                     .arg(QString::fromStdString(server.Address()));
        printing::Printer printer;
        ScriptedPreview preview;
        auto start = std::chrono::steady_clock::now();
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        dialog.show();
        QVERIFY(std::chrono::steady_clock::now() - start < kHeldAtMost);
        auto* note = Child<QLabel>(dialog, "lblPrintingSystem");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), noAnswer);
        auto* list = Child<QComboBox>(dialog, "cboPrinter");
        QCOMPARE(Items(*list), QStringList{printing::Printer::kPdfFile});
        QCOMPARE(Child<QLineEdit>(dialog, "txtDriver")->text(), QStringLiteral("PDF"));
        start = std::chrono::steady_clock::now();
        list->showPopup();
        QVERIFY(std::chrono::steady_clock::now() - start < kHeldAtMost);
        list->hidePopup();
        QCOMPARE(Items(*list), QStringList{printing::Printer::kPdfFile});
        QCOMPARE(note->text(), noAnswer);
    }

    // A printing system that answers and then holds the list of printers: the window opens within the
    // bound on the PDF file and says so; its answer, once it comes, fills the list.
    void aPrintingSystemThatStopsAnsweringHoldsNoWindow() {
        SheetProgramFolder folder("setup_hung");
        HangingPrintingSystem system;
        printing::Printer printer(system);
        ScriptedPreview preview;
        auto start = std::chrono::steady_clock::now();
        {
            frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
            dialog.show();
            QVERIFY(std::chrono::steady_clock::now() - start < kHeldAtMost);
            QCOMPARE(Child<QLabel>(dialog, "lblPrintingSystem")->text(),
                     QStringLiteral("The printing system at \"hung\" does not answer."));
            auto* list = Child<QComboBox>(dialog, "cboPrinter");
            QCOMPARE(Items(*list), QStringList{printing::Printer::kPdfFile});
            start = std::chrono::steady_clock::now();
            list->showPopup();
            QVERIFY(std::chrono::steady_clock::now() - start < kHeldAtMost);
            list->hidePopup();
        }
        start = std::chrono::steady_clock::now();
        QVERIFY(!printer.AwaitPrintingSystem()); // the program's end does not wait for the question held
        QVERIFY(std::chrono::steady_clock::now() - start < kHeldAtMost);
        system.Release();
        QVERIFY(printer.AwaitPrintingSystem());
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        QCOMPARE(Items(*Child<QComboBox>(dialog, "cboPrinter")), QStringList({"Office Laser", "PDF file"}));
        QVERIFY(Child<QLabel>(dialog, "lblPrintingSystem")->isHidden());
    }

    void previewRunsTheSheetSetsTheFlagsAndEmptiesPrintMode() {
        PreviewFolderGuard pages("setup_performance");
        SheetProgramFolder folder("setup_performance");
        AppState& state = folder.State();
        state.PrintMode = "Performance";
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Close);
        frmPrinterSetUp dialog(state, {state.ProjectName, FrameUnit()}, printer, preview);
        dialog.show();
        Child<QCheckBox>(dialog, "chkMLP")->setChecked(true);
        Child<QCheckBox>(dialog, "chkInput")->setChecked(false);
        Child<QPushButton>(dialog, "cmdPrint")->click();
        QCOMPARE(preview.showings.size(), std::size_t{1});
        QCOMPARE(state.PrintMLP, std::int16_t{-1});
        QCOMPARE(state.PrintInputData, std::int16_t{0});
        QVERIFY(state.PrintMode.empty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
    }

    void anUnknownModeRunsNothingAndCancelKeepsTheMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("button");
        QTest::newRow("unknown mode, Preview") << "Schedule"
                                               << "cmdPrint";
        QTest::newRow("Cancel after a Controls opening") << "Controls"
                                                         << "cmdQuit";
    }
    void anUnknownModeRunsNothingAndCancelKeepsTheMode() {
        QFETCH(QString, mode);
        QFETCH(QString, button);
        PreviewFolderGuard pages("setup_nothing");
        SheetProgramFolder folder("setup_nothing");
        AppState& state = folder.State();
        state.PrintMode = mode.toStdString();
        printing::Printer printer;
        ScriptedPreview preview;
        frmPrinterSetUp dialog(state, {state.ProjectName, {}}, printer, preview);
        dialog.show();
        dialog.findChild<QPushButton*>(button)->click();
        QVERIFY(preview.showings.empty());
        QCOMPARE(QString::fromStdString(state.PrintMode), mode);
        QCOMPARE(dialog.isVisible(), button == QLatin1String("cmdPrint"));
    }

    // A printing system can take seconds to answer: the printer asks it in the background from the moment it
    // is made, keeps every device it made with its settings, and the road from the dialog to the preview
    // asks it nothing, also when another printer of the list is chosen.
    void theRoadToThePreviewAsksThePrintingSystemNothing() {
        PreviewFolderGuard pages("setup_questions");
        SheetProgramFolder folder("setup_questions");
        AppState& state = folder.State();
        NotingPrintingSystem system;
        printing::Printer printer(system);
        printer.AwaitPrintingSystem();
        const std::vector<NotingPrintingSystem::Question> asked = system.Questions();
        QStringList whats;
        for (const auto& question : asked) {
            whats << question.what;
            QVERIFY2(!question.onMainThread, qPrintable(question.what));
        }
        QCOMPARE(whats,
                 QStringList({"answers", "installed", "default", "device Office Laser", "device PDF file"}));

        for (int opening = 0; opening < 2; ++opening) {
            state.PrintMode = "Performance";
            ScriptedPreview preview(ScriptedPreview::Answer::Close);
            frmPrinterSetUp dialog(state, {state.ProjectName, FrameUnit()}, printer, preview);
            dialog.show();
            auto* list = Child<QComboBox>(dialog, "cboPrinter");
            QCOMPARE(Items(*list), QStringList({"Office Laser", "PDF file"}));
            if (opening == 0) {
                QCOMPARE(list->currentText(), QStringLiteral("Office Laser"));
                QCOMPARE(Child<QLineEdit>(dialog, "txtDriver")->text(), QStringLiteral("Laser 4000"));
                QCOMPARE(Child<QLineEdit>(dialog, "txtPort")->text(), QStringLiteral("Room 2.14"));
                list->setCurrentIndex(1);
            } else {
                QCOMPARE(list->currentText(), QStringLiteral("PDF file")); // the printer chosen last time
            }
            QCOMPARE(Child<QLineEdit>(dialog, "txtDriver")->text(), QStringLiteral("PDF"));
            Child<QPushButton>(dialog, "cmdPrint")->click();
            QCOMPARE(preview.showings.size(), std::size_t{1});
        }
        QCOMPARE(system.Questions().size(), asked.size());
    }

    void openingTheListAsksForThePrintersInstalledNow() {
        SheetProgramFolder folder("setup_list");
        NotingPrintingSystem system;
        printing::Printer printer(system);
        ScriptedPreview preview;
        frmPrinterSetUp dialog(folder.State(), {}, printer, preview);
        dialog.show();
        const std::size_t before = system.Questions().size();
        system.Install({QStringLiteral("Office Laser"), QStringLiteral("Plotter")});
        auto* list = Child<QComboBox>(dialog, "cboPrinter");
        list->showPopup();
        QCOMPARE(Items(*list), QStringList({"Office Laser", "Plotter", "PDF file"}));
        QCOMPARE(list->currentText(), QStringLiteral("Office Laser")); // the printer stays
        QCOMPARE(printer.DeviceName(), QStringLiteral("Office Laser"));
        list->hidePopup();
        const std::vector<NotingPrintingSystem::Question> asked = system.Questions();
        QCOMPARE(asked.size(), before + 2);
        QCOMPARE(asked[before].what, QStringLiteral("answers"));
        QCOMPARE(asked.back().what, QStringLiteral("installed"));
    }

    void projectPrintsEveryStoredUnitThenSaysSo() {
        PreviewFolderGuard pages("setup_project");
        SheetProgramFolder folder("setup_project");
        folder.WriteUnits({StoredUnit("FCU-01"), StoredUnit(std::string(12, '\0')), StoredUnit("FCU-02")});
        AppState& state = folder.State();
        state.PrintMode = "Project";
        printing::Printer printer;
        printer.Select(printing::Printer::kPdfFile);
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        MessageCatcher messages;
        frmPrinterSetUp dialog(state, {state.ProjectName, {}}, printer, preview);
        dialog.show();
        Child<QPushButton>(dialog, "cmdPrint")->click();
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Printing Completed")});
        // Into the PDF file the sheets print straight away: no preview page is drawn or shown.
        QVERIFY(preview.showings.empty());
        QVERIFY(pages.PageFiles().empty());
        QVERIFY(!Child<QWidget>(dialog, "FraMsg")->isVisible());
        QVERIFY(state.PrintMode.empty());
    }

    // To a printer, each sheet of a project goes through the preview window, which prints it at once. When
    // the temporary folder cannot hold the preview pages, the run stops at the first unit and says which
    // folder and why, before any preview window could show an empty page.
    void projectToAPrinterNamesAPreviewFolderThatCannotBeWritten() {
        PreviewFolderGuard pages("setup_project_gone");
        SheetProgramFolder folder("setup_project_gone");
        folder.WriteUnits({StoredUnit("FCU-01"), StoredUnit("FCU-02")});
        const std::filesystem::path gone = pages.Folder() / "gone";
        qputenv("TEMP", QByteArray::fromStdString(gone.string()));
        AppState& state = folder.State();
        state.PrintMode = "Project";
        NotingPrintingSystem system;
        printing::Printer printer(system);
        printer.AwaitPrintingSystem();
        printing::PreviewWindowHost preview(state.PrintMode);
        MessageCatcher messages;
        frmPrinterSetUp dialog(state, {state.ProjectName, {}}, printer, preview);
        dialog.show();
        QCOMPARE(Child<QComboBox>(dialog, "cboPrinter")->currentText(), QStringLiteral("Office Laser"));
        Child<QPushButton>(dialog, "cmdPrint")->click();
        QCOMPARE(
            messages.texts,
            QStringList{QStringLiteral("The performance data sheet of unit FCU-01 could not be printed. The "
                                       "preview pages could not be written into the temporary folder "
                                       "\"%1\": No such file or directory.\nSheets not printed (2 of 2):\n"
                                       "FCU-01\nFCU-02")
                            .arg(QString::fromStdString(gone.string()))});
        QVERIFY(!std::filesystem::exists(gone));
    }

    // The sheet of a unit and the controls price sheet that the printer does not take: the engineer is told
    // which printer and why, once the preview has closed.
    void aSheetThePrinterRefusesIsTold_data() {
        QTest::addColumn<QString>("mode");
        QTest::newRow("the sheet of a unit") << "Performance";
        QTest::newRow("the controls price sheet") << "Controls";
    }
    void aSheetThePrinterRefusesIsTold() {
        QFETCH(QString, mode);
        NotingPrintingSystem system;
        system.refuseFrom = 1;
        const PrintedFromTheDialog printed = PrintFromTheDialog(mode, system);
        QCOMPARE(printed.messages, QStringList{"The printer \"Office Laser\" could not print the document: "
                                               "Destination \"Office Laser\" is not accepting jobs."});
        QCOMPARE(system.jobs.size(), std::size_t{1});
        QVERIFY(printed.pagesGone); // the document handed over is gone too
    }

    // The program takes no input while a job is sent, which over a slow link takes many seconds: the
    // hourglass shows while the job is handed over, and goes with it, whatever the printing system answers.
    void theHourglassShowsWhileAJobIsSent_data() {
        QTest::addColumn<std::size_t>("refuseFrom");
        QTest::addColumn<bool>("unconfirmed");
        QTest::addColumn<bool>("fails");
        QTest::newRow("a job taken") << std::size_t{0} << false << false;
        QTest::newRow("a job refused") << std::size_t{1} << false << false;
        QTest::newRow("a job sent and not confirmed") << std::size_t{1} << true << false;
        QTest::newRow("a printing system that fails") << std::size_t{0} << false << true;
    }
    void theHourglassShowsWhileAJobIsSent() {
        QFETCH(std::size_t, refuseFrom);
        QFETCH(bool, unconfirmed);
        QFETCH(bool, fails);
        NotingPrintingSystem system;
        system.refuseFrom = refuseFrom;
        system.unconfirmed = unconfirmed;
        system.fails = fails;
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        const PrintedFromTheDialog printed = PrintFromTheDialog(QStringLiteral("Performance"), system);
        QCOMPARE(system.jobs.size(), std::size_t{1});
        QVERIFY(system.jobs[0].hourglass);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(printed.messages.size(), refuseFrom != 0 || fails ? 1 : 0);
    }

private:
    struct PrintedFromTheDialog {
        QStringList messages; // what the engineer was told
        bool pagesGone;       // the folder of the preview pages and the documents is empty
    };
    // Prints the sheet of `mode` from the dialog of a project of its own, on the printer "Office Laser" of
    // `system`, the preview answering Print.
    static PrintedFromTheDialog PrintFromTheDialog(const QString& mode, NotingPrintingSystem& system) {
        SheetProgramFolder folder("setup_printed"); // made before TEMP names the folder of the pages
        PreviewFolderGuard pages("setup_printed");
        folder.WriteProject(DemoProjectRecord());
        AppState& state = folder.State();
        state.PrintMode = mode.toStdString();
        printing::Printer printer(system);
        printer.AwaitPrintingSystem();
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        MessageCatcher messages;
        frmPrinterSetUp dialog(state, {state.ProjectName, FrameUnit()}, printer, preview);
        dialog.show();
        Child<QPushButton>(dialog, "cmdPrint")->click();
        return {messages.texts, std::filesystem::is_empty(pages.Folder())};
    }
};

// The dispatch without the dialog, on the recording printer.
class PrintDispatchTest : public QObject {
    Q_OBJECT

private slots:
    void projectSendsEveryStoredUnitToTheSameBatch() {
        PreviewFolderGuard pages("dispatch_project");
        SheetProgramFolder folder("dispatch_project");
        folder.WriteUnits({StoredUnit("FCU-01"), StoredUnit(std::string(12, '\0')), StoredUnit("FCU-02"),
                           StoredUnit("FCU-03")});
        AppState& state = folder.State();
        state.PrintMode = "Project";
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, true, false);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(outcome.message, std::string("Printing Completed"));
        QCOMPARE(printer.batchesBegun, 1);
        QCOMPARE(printer.batchesEnded, 1);
        QCOMPARE(printer.documentsEnded, 3);
        const Recording& r = printer.Recorded();
        QCOMPARE(r.Text(QStringLiteral("FCU-01").leftJustified(12))->document, 1);
        QCOMPARE(r.Text(QStringLiteral("FCU-03").leftJustified(12))->document, 3);
        QCOMPARE(state.PrintMLP, std::int16_t{-1});
        QVERIFY(state.PrintMode.empty());
    }

    void aProjectWithoutUnitsSaysSoAndCreatesNoFile() {
        SheetProgramFolder folder("dispatch_empty");
        AppState& state = folder.State();
        state.PrintMode = "Project";
        RecordingPrinter printer;
        ScriptedPreview preview;
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, true);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(outcome.message, std::string("The project Tower A has no units to print."));
        QVERIFY(!std::filesystem::exists(folder.ProjectFile(".fcu")));
        QCOMPARE(printer.batchesBegun, 0);
    }

    // A tag of blanks followed by zero bytes is a unit and is printed; a cut-off last record is told after
    // the closing message, in the words the other readers of the unit file use.
    void blankTagIsPrintedAndACutOffTailIsTold() {
        PreviewFolderGuard pages("dispatch_tail");
        SheetProgramFolder folder("dispatch_tail");
        const std::string blanksThenZeros = std::string(3, ' ') + std::string(9, '\0');
        folder.WriteUnits({StoredUnit(blanksThenZeros), StoredUnit("FCU-02")});
        {
            std::ofstream tail(folder.ProjectFile(".fcu"), std::ios::binary | std::ios::app);
            tail << std::string(100, 'x');
        }
        AppState& state = folder.State();
        state.PrintMode = "Project";
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, false);
        QVERIFY(outcome.ran && !outcome.failed);
        QCOMPARE(printer.documentsEnded, 2);
        QCOMPARE(outcome.message, std::string("Printing Completed"));
        QCOMPARE(outcome.damage, std::string("The file \"Tower A.fcu\" ends with an incomplete record "
                                             "(100 bytes); only its complete records were read."));
    }

    void aFailedSheetStopsTheRunAndNamesItsUnit() {
        PreviewFolderGuard pages("dispatch_fail");
        SheetProgramFolder folder("dispatch_fail");
        folder.WriteUnits({StoredUnit("FCU-01"), StoredUnit("FCU-02")});
        AppState& state = folder.State();
        state.PrintMode = "Project";
        RecordingPrinter printer;
        printer.failNextDocument = true;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, true);
        QVERIFY(outcome.ran && outcome.failed);
        QVERIFY2(outcome.message.find("unit FCU-01") != std::string::npos, outcome.message.c_str());
        QVERIFY(outcome.message.find("could not be written") != std::string::npos);
        QCOMPARE(preview.showings.size(), std::size_t{1}); // FCU-02 is not tried
        QCOMPARE(printer.batchesAbandoned, 1);
        QVERIFY(pages.PageFiles().empty());
    }

    // On an installed printer each sheet of a project is a job named after it. The first job refused stops
    // the run: the message names that unit and the reason, counts the sheets printed before it and lists
    // the units whose sheets were not printed; "Printing Completed" only when every job was taken. A job
    // sent that the printing system did not confirm stops the run too, its sheet neither printed nor not.
    void projectOnAnInstalledPrinterTellsTheSheetsNotPrinted_data() {
        QTest::addColumn<std::size_t>("refuseFrom");
        QTest::addColumn<bool>("unconfirmed");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral(
            "could not be printed. The printer \"Office Laser\" could not print the document: Destination "
            "\"Office Laser\" is not accepting jobs.\n");
        QTest::newRow("every job taken") << std::size_t{0} << false << "Printing Completed";
        QTest::newRow("refused from the third job")
            << std::size_t{3} << false
            << "The performance data sheet of unit FCU-03 " + refused +
                   "Sheets printed (2 of 6): those of the units before it.\n"
                   "Sheets not printed (4 of 6):\nFCU-03\nFCU-04\nFCU-05\nFCU-06";
        QTest::newRow("refused from the first job")
            << std::size_t{1} << false
            << "The performance data sheet of unit FCU-01 " + refused +
                   "Sheets not printed (6 of 6):\nFCU-01\nFCU-02\nFCU-03\nFCU-04\nFCU-05\nFCU-06";
        const QString unconfirmed = QStringLiteral(
            "may not have been printed. The document was sent to the printer \"Office Laser\". The printing "
            "system at \"hung\" did not confirm the job: it may still print.\n");
        QTest::newRow("the third job not confirmed")
            << std::size_t{3} << true
            << "The performance data sheet of unit FCU-03 " + unconfirmed +
                   "Sheets printed (2 of 6): those of the units before it.\n"
                   "Sheets not printed (3 of 6):\nFCU-04\nFCU-05\nFCU-06";
        QTest::newRow("the last job not confirmed")
            << std::size_t{6} << true
            << "The performance data sheet of unit FCU-06 " + unconfirmed +
                   "Sheets printed (5 of 6): those of the units before it.";
    }
    void projectOnAnInstalledPrinterTellsTheSheetsNotPrinted() {
        QFETCH(std::size_t, refuseFrom);
        QFETCH(bool, unconfirmed);
        QFETCH(QString, message);
        SheetProgramFolder folder("dispatch_refused"); // made before TEMP names the folder of the pages
        PreviewFolderGuard pages("dispatch_refused");
        std::vector<engine::UnitRecord> units;
        for (int i = 1; i <= 6; ++i) {
            units.push_back(StoredUnit("FCU-0" + std::to_string(i)));
        }
        folder.WriteUnits(units);
        AppState& state = folder.State();
        state.PrintMode = "Project";
        NotingPrintingSystem system;
        system.refuseFrom = refuseFrom;
        system.unconfirmed = unconfirmed;
        printing::Printer printer(system);
        printer.AwaitPrintingSystem();
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, true);
        QCOMPARE(outcome.failed, refuseFrom != 0);
        QCOMPARE(QString::fromStdString(outcome.message), message);
        QCOMPARE(system.jobs.size(), refuseFrom == 0 ? std::size_t{6} : refuseFrom);
        for (std::size_t i = 0; i < system.jobs.size(); ++i) {
            QCOMPARE(system.jobs[i].printer, QStringLiteral("Office Laser"));
            QCOMPARE(system.jobs[i].title, "Tower A Performance Data Sheet FCU-0" + std::to_string(i + 1));
            QVERIFY(system.jobs[i].pdf);
        }
        QVERIFY(std::filesystem::is_empty(pages.Folder()));
        QVERIFY(!std::filesystem::exists(folder.ReportsFolder()));
    }

    void controlsModeLeavesTheSheetFlagsAlone() {
        PreviewFolderGuard pages("dispatch_controls");
        SheetProgramFolder folder("dispatch_controls");
        folder.WriteProject(DemoProjectRecord());
        AppState& state = folder.State();
        state.PrintMode = " Controls ";
        state.PrintMLP = -1;
        RecordingPrinter printer;
        ScriptedPreview preview(ScriptedPreview::Answer::Print);
        const auto outcome =
            printing::DispatchPrintJob(state, {state.ProjectName, {}}, {printer, preview}, false, false);
        QVERIFY(outcome.ran && !outcome.failed && outcome.message.empty());
        QVERIFY(printer.Recorded().Text(QStringLiteral("CONTROLS PRICE SHEET")));
        QCOMPARE(state.PrintMLP, std::int16_t{-1});
        QVERIFY(state.PrintMode.empty());
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failures = 0;
    PrinterSetUpTest setUp;
    failures += QTest::qExec(&setUp, argc, argv);
    PrintDispatchTest dispatch;
    failures += QTest::qExec(&dispatch, argc, argv);
    return failures;
}

#include "PrinterSetUpTest.moc"

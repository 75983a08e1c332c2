// The catalogue window's hidden functions, offscreen: the corner code, the custom ESPs after the title's
// code and the "Sound Power" button; the input boxes answered by ModalAnswers, the messages recorded.

#include "session/AppState.h"
#include "catalogue/window/frmCatalogue.h"
#include "tests/catalogue/ModalAnswers.h"
#include "tests/selection/unitwindow/UnitWindowTestBed.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;
using selvane::selection::testing::RecordingMessages;

namespace selvane::catalogue {

// Qt Test runs the private slots in their declared order on one object, so state_ and messages_
// pass from slot to slot while Open gives each its own window. CustomEsps expects the limit checks
// to be on although CornerCodeIsCaseSensitive switched them off earlier, so that switch must end
// with its window.
class HiddenFunctionsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    AppState state_;
    RecordingMessages messages_;
    // Declared last and so destroyed first, before the state and the messages it was built with.
    std::unique_ptr<frmCatalogue> window_;

    // The messages are cleared before the window is built, so one raised while constructing or
    // loading still counts in the comparisons that follow.
    void Open() {
        messages_.shown.clear();
        window_ = std::make_unique<frmCatalogue>(state_, messages_);
        window_->Load();
        window_->show();
    }
    QLabel* Label(const char* name) const { return window_->findChild<QLabel*>(QString::fromLatin1(name)); }
    QPushButton* SoundButton() const { return window_->findChild<QPushButton*>(QStringLiteral("cmdSound")); }

private slots:
    // Runs once before the other slots. The window works on copies in the temporary folder, and
    // ProgramFolder has to be set before the first Open.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const fs::path program = folder_.path().toStdString();
        for (const char* file : {"FCU.dat", "FCU.dta"})
            fs::copy_file(fs::path(SELVANE_PROGRAM_DIR) / file, program / file);
        state_.ProgramFolder = program;
    }

    void CornerCodeIsCaseSensitive() {
        Open();
        // The answers are queued before the click because the input box is modal: mouseClick does
        // not return until the box is closed.
        testing::ModalAnswers answers;
        answers.Type(QStringLiteral("qtbn7315"));
        QTest::mouseClick(Label("Label20"), Qt::LeftButton);
        QCOMPARE(answers.prompts, QStringList{QStringLiteral("Please Enter password")});
        QVERIFY(window_->CheckLimits());
        // isHidden asks for the button's own state, whether or not the window around it is on
        // screen.
        QVERIFY(SoundButton()->isHidden());
        answers.Type(std::nullopt); // Cancel
        QTest::mouseClick(Label("Label20"), Qt::LeftButton);
        QVERIFY(window_->CheckLimits());
        answers.Type(QStringLiteral("QtBn7315"));
        QTest::mouseClick(Label("Label20"), Qt::LeftButton);
        QVERIFY(!window_->CheckLimits());
        QVERIFY(!SoundButton()->isHidden());
        QVERIFY(messages_.shown.empty());
    }

    void SoundPowerOpensTheSoundSheetGenerator() {
        Open();
        bool seen = false;
        // The timer is set before the click, since click() stays inside the dialog's event loop.
        // The lambda runs in that loop 50 ms later, notes which dialog is open and presses its
        // exit button so that click() can return.
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            seen = modal != nullptr && modal->objectName() == QStringLiteral("frmSoundData");
            if (modal != nullptr)
                modal->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
        });
        // Qt's click() also acts on a hidden button as long as it is enabled, so the corner code
        // need not be typed first.
        SoundButton()->click();
        QVERIFY(seen);
    }

    // The range is checked before the code is asked for: with CE there is one message and no
    // prompt at all.
    void CustomEspsOnlyForRangeCB() {
        Open();
        window_->findChild<QComboBox*>(QStringLiteral("cboRange"))->setCurrentText(QStringLiteral("CE"));
        testing::ModalAnswers answers;
        QTest::mouseDClick(Label("Label14"), Qt::LeftButton);
        QVERIFY(answers.prompts.isEmpty());
        QCOMPARE(messages_.Texts(), QStringList{QStringLiteral("Custom ESP not applicable to range other then CB Range")});
    }

    // Each row types the title's code and then up to three ESPs. The defaults are 0, 30 and 60; a
    // value outside 0 to 60 is reported and its place keeps the default.
    void CustomEsps_data() {
        QTest::addColumn<QStringList>("typed"); // "<cancel>" cancels
        QTest::addColumn<QList<int>>("esp");
        QTest::addColumn<QStringList>("messages");
        const QString limits = QStringLiteral("ESP provided is out of Limits");
        const QString order = QStringLiteral("Provided ESP's are out of order. Selection will take default ESP values");
        QTest::newRow("equal values stay") << QStringList{"TRNBKA4719", "10", "20", "20"} << QList<int>{10, 20, 20}
                                           << QStringList{};
        // 70 is refused, so the second place stays at 30. The order check then sees 10, 30, 30 and
        // accepts it, as equal neighbours are in order.
        QTest::newRow("second above 60") << QStringList{"TRNBKA4719", "10", "70", "30"} << QList<int>{10, 30, 30}
                                         << QStringList{limits};
        // Each value is within limits, but 40 is above 20, so all three go back to the defaults,
        // not just the one out of place.
        QTest::newRow("out of order") << QStringList{"TRNBKA4719", "40", "20", "50"} << QList<int>{0, 30, 60}
                                      << QStringList{order};
        QTest::newRow("first below 0") << QStringList{"TRNBKA4719", "-5", "30", "40"} << QList<int>{0, 30, 40}
                                       << QStringList{limits};
        QTest::newRow("not a number") << QStringList{"TRNBKA4719", "abc", "25", "35"} << QList<int>{0, 25, 35}
                                      << QStringList{limits};
        // The 15 was accepted before the cancel, yet it is dropped too: a broken-off entry changes
        // nothing.
        QTest::newRow("cancel keeps them") << QStringList{"TRNBKA4719", "15", "<cancel>"} << QList<int>{0, 30, 60}
                                           << QStringList{};
        QTest::newRow("empty keeps them") << QStringList{"TRNBKA4719", ""} << QList<int>{0, 30, 60} << QStringList{};
        QTest::newRow("code in other case") << QStringList{"trnbka4719"} << QList<int>{0, 30, 60} << QStringList{};
    }
    void CustomEsps() {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, esp);
        QFETCH(QStringList, messages);
        Open();
        testing::ModalAnswers answers;
        // A string list cannot hold a missing answer, so the marker text is turned into nullopt
        // here, which cancels the box.
        for (const QString& answer : typed)
            answers.Type(answer == QStringLiteral("<cancel>") ? std::nullopt : std::optional<QString>(answer));
        QTest::mouseDClick(Label("Label14"), Qt::LeftButton);
        QCOMPARE(messages_.Texts(), messages);
        const EspValues& values = window_->ESPValues();
        // The extra parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE((QList<int>{values[0], values[1], values[2]}), esp);
        QVERIFY(window_->CheckLimits()); // the entry leaves the checks alone
    }

    void SecondValueOutOfLimitsHasNoIcon() {
        Open();
        testing::ModalAnswers answers;
        for (const char* answer : {"TRNBKA4719", "70", "70", "70"})
            answers.Type(QString::fromLatin1(answer));
        QTest::mouseDClick(Label("Label14"), Qt::LeftButton);
        // QCOMPARE leaves the slot on a mismatch, so the three entries below are read only when
        // they exist.
        QCOMPARE(messages_.shown.size(), std::size_t{3});
        QCOMPARE(messages_.shown[0].icon, selection::WindowMessage::Icon::Information);
        QCOMPARE(messages_.shown[1].icon, selection::WindowMessage::Icon::None);
        QCOMPARE(messages_.shown[2].icon, selection::WindowMessage::Icon::Information);
        const EspValues& values = window_->ESPValues();
        QCOMPARE((QList<int>{values[0], values[1], values[2]}), (QList<int>{0, 30, 60}));
    }
};

} // namespace selvane::catalogue

QTEST_MAIN(selvane::catalogue::HiddenFunctionsTest)
#include "HiddenFunctionsTest.moc"

#include "selection/automated/frmProgress.h"

#include "platform/desktop/OpenDocument.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Reports.h"
#include "platform/workbook/WorkbookCopy.h"
#include "platform/workbook/WorkbookError.h"
#include "progressbar/XP_ProgressBar.h"
#include "selection/inputsheet/InputSheet.h"
#include "selection/inputsheet/SheetCheck.h"
#include "selection/inputsheet/SheetLimits.h"
#include "selection/unitwindow/WindowMessages.h"
#include "session/AppState.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>

#include <exception>

namespace selvane::selection {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kTickMs = 40;
// The bar starts at 5 and the check runs when a tick raises it to 10: on the fifth tick.
constexpr int kStartValue = 5;
constexpr int kCheckValue = 10;
constexpr int kFullValue = 100;
constexpr tavrel::ColorRef kBarBlue = 0xFF0000; // &HFF0000

QRect Twips(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

} // namespace

frmProgress::frmProgress(AppState& state, WindowMessages& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages), fraProgressBar_(new QFrame(this)),
      lblWait_(new QLabel(fraProgressBar_)), Tavrel_(new tavrel::XP_ProgressBar(fraProgressBar_)),
      Command1_(new QPushButton(tr("Proceed"), this)), Command2_(new QPushButton(tr("Cancel"), this)),
      Timer1_(new QTimer(this)) {
    SetUpControls();
    connect(Timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Command1_, &QPushButton::clicked, this, [this] {
        proceeded_ = true;
        accept();
    });
    connect(Command2_, &QPushButton::clicked, this, &frmProgress::reject);
    Timer1_->start(kTickMs);
}

frmProgress::~frmProgress() = default;

void frmProgress::SetUpControls() {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QApplication::applicationName());
    // A fixed dialog without minimise, maximise or close buttons; as a child of the main window it has no
    // task-bar entry of its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Twips(0, 0, 5715, 2460).size());

    fraProgressBar_->setObjectName(QStringLiteral("fraProgressBar"));
    fraProgressBar_->setFrameShape(QFrame::Box);
    fraProgressBar_->setGeometry(Twips(400, 600, 4935, 975));

    lblWait_->setObjectName(QStringLiteral("lblWait"));
    lblWait_->setText(QStringLiteral("  Please wait while your Input sheet is validated .  .  .  ."));
    lblWait_->setFont(QFont(QStringLiteral("Comic Sans MS"), 8));
    QPalette grey = lblWait_->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    lblWait_->setPalette(grey);
    lblWait_->setGeometry(Twips(120, 120, 4695, 300));

    Tavrel_->setObjectName(QStringLiteral("Tavrel"));
    Tavrel_->setGeometry(Twips(120, 540, 4695, 255));
    Tavrel_->SetScrolling(tavrel::ccScrollingSearch);
    Tavrel_->SetColor(kBarBlue);
    Tavrel_->SetBrushStyle(tavrel::HS_HORIZONTAL);
    Tavrel_->SetFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    Tavrel_->SetShowText(false);
    Tavrel_->SetValue(kStartValue);

    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(Twips(1560, 1800, 1215, 375));
    Command1_->setEnabled(false);
    Command2_->setObjectName(QStringLiteral("Command2"));
    Command2_->setGeometry(Twips(2940, 1800, 1215, 375));
    // Enter presses neither button.
    Command1_->setAutoDefault(false);
    Command2_->setAutoDefault(false);

    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kTickMs);

    // Centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

int frmProgress::BarValue() const {
    return Tavrel_->Value().value;
}

// The bar shows each value at once: the check holds the event loop, so the frame is painted here.
void frmProgress::SetBar(int value) {
    Tavrel_->SetValue(value);
    Tavrel_->repaint();
}

void frmProgress::Timer1_Timer() {
    SetBar(BarValue() + 1);
    bool passed = false;
    if (BarValue() == kCheckValue && !sheetChecked_) {
        passed = ValidateInputSheet();
        sheetChecked_ = true;
    }
    if (BarValue() >= kFullValue) {
        SetBar(0);
    }
    Command1_->setEnabled(passed);
}

bool frmProgress::ValidateInputSheet() {
    // The timer stops before anything is shown, so that no tick runs while a message is open.
    Timer1_->stop();
    SheetCheckSetup setup;
    try {
        setup = ReadSheetCheckSetup(state_.ProgramFolder, state_.ProjectName, state_.ProjectTempUnit,
                                    state_.RegionCode);
    } catch (const std::exception& error) {
        return Fail(QString::fromUtf8(error.what()));
    }
    if (!setup.missing.text.empty()) {
        messages_.Show(this, {QString::fromStdString(setup.missing.text),
                              WindowMessage::Icon::Information,
                              {},
                              WindowMessage::Buttons::Ok});
    }

    const std::string path = rt::Trim(state_.InputSheetPath);
    SheetCheckResult result;
    try {
        workbook_ = std::make_shared<workbook::WorkbookCopy>(path);
        result = selection::ValidateInputSheet(
            workbook_->Book().ActiveSheet(), setup.setting,
            [this](std::uint32_t) { SetBar(BarValue() < kFullValue ? BarValue() + 1 : 1); });
    } catch (const std::exception& error) {
        workbook_.reset();
        return Fail(QString::fromStdString(
            workbook::FailureText(error, "The workbook \"" + path + "\" could not be read and checked")));
    }

    SetBar(0);
    lblWait_->setText(QStringLiteral("Validation process is completed"));
    // The closing message names the sheet read, which is not always the one the engineer filled in, and the
    // marked copy, on lines of their own. The engineer's file stays as it is; the copy is written beside the
    // reports and shown, and found by its line when no program opens it.
    QString copyLine =
        QStringLiteral("\nThe sheet \"%1\" was read: the one shown when the workbook was saved.")
            .arg(QString::fromStdString(workbook_->Book().ActiveSheet().Name()));
    desktop::ClearWrittenDocument();
    try {
        const std::filesystem::path copy =
            workbook::SaveReport(*workbook_, state_.ProgramFolder, state_.ProjectName, kCheckedSheetReport);
        copyLine += QStringLiteral("\n") + QString::fromStdString(copy.string());
        desktop::OpenDocument(copy);
    } catch (const std::exception& error) {
        messages_.Show(this, {QString::fromStdString(workbook::FailureText(
                                  error, "The checked copy of \"" + path + "\" could not be written")),
                              WindowMessage::Icon::Critical,
                              {},
                              WindowMessage::Buttons::Ok});
    }

    if (result.errorCount == 0) {
        // An empty row 7 ends the unit rows at once: the engineer is told that no row was read.
        const QString noUnitRow = result.lastRowChecked == 0
                                      ? QStringLiteral("\n") + QString::fromLatin1(kNoUnitRowRead)
                                      : QString();
        messages_.Show(this, {QStringLiteral("Validation Process completed") + noUnitRow + copyLine,
                              WindowMessage::Icon::None,
                              {},
                              WindowMessage::Buttons::Ok});
        return true;
    }
    return messages_.Show(
        this, {QStringLiteral("There are %1 errors. Do you want to proceed any way").arg(result.errorCount) +
                   copyLine,
               WindowMessage::Icon::Information, QStringLiteral("Validation Complete"),
               WindowMessage::Buttons::YesNo});
}

// A sheet that cannot be checked: said, and only Cancel remains.
bool frmProgress::Fail(const QString& text) {
    SetBar(0);
    messages_.Show(this, {text, WindowMessage::Icon::Critical, {}, WindowMessage::Buttons::Ok});
    return false;
}

void frmProgress::reject() {
    sheetChecked_ = false;
    QDialog::reject();
}

} // namespace selvane::selection

#include "project/frmSplash.h"

#include "session/AppState.h"
#include "session/InstallationRecord.h"
#include "session/ProgramVersion.h"
#include "platform/desktop/EventGuard.h"
#include "project/ProgramTitle.h"
#include "project/frmMain.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace selvane::project {

namespace {

// 6615 x 5160 twips.
constexpr QSize SplashSize(441, 344);
const QColor SplashBackground(230, 230, 245);

// The frame with curved corners that lists the series.
QFrame* CreateSeriesFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("fraSeries"));
    frame->setStyleSheet(QStringLiteral("#fraSeries { border: 2px solid #000080; border-radius: 12px; } "
                                        "#fraSeries QLabel { color: black; }"));
    auto* layout = new QVBoxLayout(frame);
    auto* heading = new QLabel(QStringLiteral("Series"), frame);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    for (const char* series : {"  QBRA", "  QDRU", "  KRVE"}) {
        auto* line = new QLabel(QString::fromLatin1(series), frame);
        line->setFont(bold);
        layout->addWidget(line);
    }
    return frame;
}

} // namespace

frmSplash::frmSplash(AppState& state, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), state_(state) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(SplashSize);
    setAutoFillBackground(true);
    // Its own light colours, with dark text, whatever the desktop's palette.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, SplashBackground);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    // A fixed single border around the window, which has no title bar.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);

    // The title with the version beneath it, the series, and the region line at the bottom edge.
    auto* layout = new QVBoxLayout(border);
    layout->addWidget(new ProgramTitle(border));
    lblVersion_ = new QLabel(border);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblVersion_);
    layout->addWidget(CreateSeriesFrame(border), 0, Qt::AlignHCenter);
    layout->addStretch();
    regionLine_ = new QLabel(border);
    regionLine_->setObjectName(QStringLiteral("Label4_2"));
    layout->addWidget(regionLine_);

    // Load: version, installation record, region line and region code.
    lblVersion_->setText(QString::fromStdString(VersionText(CurrentVersion())));
    const auto record = ReadInstallationRecord(InstallationRecordPath(state_.ProgramFolder));
    const std::string regionName = record ? record->RegionName : std::string();
    regionLine_->setText(QStringLiteral(" Region  : ") + QString::fromStdString(regionName));
    state_.RegionCode = RegionCodeFromName(regionName);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer1_->start(HandOverMs);
}

void frmSplash::Timer1_Timer() {
    close();
    bool loaded = false;
    desktop::GuardEvent(nullptr, [&] {
        new frmMain(state_);
        loaded = true;
    });
    // Without its main window the program has nothing left to show.
    if (!loaded) {
        QCoreApplication::quit();
    }
}

} // namespace selvane::project

#include "project/frmSplash.h"

#include "app/state/AppState.h"
#include "app/state/InstallationRecord.h"
#include "app/state/ProgramVersion.h"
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

// The frame with curved corners that lists the series.
QFrame* CreateSeriesFrame(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("fraSeries"));
    frame->setStyleSheet(QStringLiteral("#fraSeries { border: 2px solid #000080; border-radius: 12px; }"));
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
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(230, 230, 245));
    setPalette(background);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new ProgramTitle(this));
    layout->addWidget(CreateSeriesFrame(this), 0, Qt::AlignHCenter);
    lblVersion_ = new QLabel(this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    layout->addWidget(lblVersion_);
    regionLine_ = new QLabel(this);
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

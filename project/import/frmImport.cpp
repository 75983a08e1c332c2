/*
 * Builds the import dialog in code and runs one upgrade for a press of Import. The constructor
 * lays out the widgets, connects the buttons and fills both lists from the projects folder.
 * Command3_Click takes the selected row, hands the upgrade as a callback to OverCutOffRecord and
 * shows the message that comes back. The lists are read again and the UnitsChanged hook is called
 * only when the outcome says the project was imported.
 */
#include "project/import/frmImport.h"

#include "engine/records/ProjectFiles.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/WaitCursor.h"
#include "platform/runtime/Text.h"
#include "project/Messages.h"
#include "project/explorer/ProjectList.h"
#include "project/import/ProjectsToUpgrade.h"
#include "selection/unitwindow/CutOffRecordOffer.h"
#include "selection/upgrade/ProjectUpgrade.h"
#include "session/AppState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace selvane::project {

namespace {

// The fraction is why the title is sized with setPointSizeF: setPointSize takes whole points only.
constexpr double kTitlePointSize = 14.25;
const QColor kBlueText(0, 0, 255);
const QColor kBannerColour(0, 51, 153);

// Sets two colour roles because labels draw their text with WindowText while button widgets may
// use ButtonText, depending on the style. It edits a copy of the widget's palette, so the other
// colours stay as they were.
void MakeBlue(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, kBlueText);
    palette.setColor(QPalette::ButtonText, kBlueText);
    widget->setPalette(palette);
}

// A picture button with its caption under it.
QToolButton* AddPictureButton(QWidget* owner, QHBoxLayout* row, const char* name, QStyle::StandardPixmap icon,
                              const char* captionName, const char* caption) {
    // The column has no parent until addLayout gives it to the row; the button and its caption
    // belong to owner from the start, so nothing here is deleted by hand.
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    auto* button = new QToolButton(owner);
    button->setObjectName(QLatin1String(name));
    button->setIcon(owner->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setMinimumSize(56, 40);
    button->setAutoRaise(true);
    auto* label = new QLabel(QString::fromLatin1(caption), owner);
    label->setObjectName(QLatin1String(captionName));
    label->setAlignment(Qt::AlignCenter);
    MakeBlue(label);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addWidget(label);
    row->addLayout(column);
    return button;
}

} // namespace

frmImport::frmImport(AppState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), state_(state) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import Project"));
    setModal(true);

    // The window has no title bar: a line round it keeps it apart from the window under it.
    auto* outline = new QVBoxLayout(this);
    // Without margins the box frame lies right at the window's edge.
    outline->setContentsMargins(0, 0, 0, 0);
    auto* body = new QFrame(this);
    body->setFrameShape(QFrame::Box);
    outline->addWidget(body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 8);

    auto* Image1 = new QLabel(body);
    Image1->setObjectName(QStringLiteral("Image1"));
    // A label does not fill its background by default; without this the banner colour would not
    // show.
    Image1->setAutoFillBackground(true);
    QPalette banner = Image1->palette();
    banner.setColor(QPalette::Window, kBannerColour);
    Image1->setPalette(banner);
    Image1->setFixedHeight(48);
    auto* bannerLayout = new QHBoxLayout(Image1);
    auto* Label1 = new QLabel(QStringLiteral("Import Project"), Image1);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont title(QStringLiteral("Comic Sans MS"));
    title.setPointSizeF(kTitlePointSize);
    title.setBold(true);
    Label1->setFont(title);
    QPalette white = Label1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(white);
    bannerLayout->addWidget(Label1);
    layout->addWidget(Image1);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(12, 8, 12, 0);
    lstProject_ = new QListWidget(body);
    lstProject_->setObjectName(QStringLiteral("lstProject"));
    lstProject_->setMinimumSize(280, 160);
    content->addWidget(lstProject_);
    chkPrice_ = new QCheckBox(QStringLiteral("Implement New Prices"), body);
    chkPrice_->setObjectName(QStringLiteral("chkPrice"));
    MakeBlue(chkPrice_);
    content->addWidget(chkPrice_);
    chkPerformance_ = new QCheckBox(QStringLiteral("Upgrade Performance [CE/VC/VE]"), body);
    chkPerformance_->setObjectName(QStringLiteral("chkPerformance"));
    MakeBlue(chkPerformance_);
    content->addWidget(chkPerformance_);

    auto* buttons = new QHBoxLayout;
    // The stretch takes the spare width, which pushes both buttons to the end of the row.
    buttons->addStretch();
    QToolButton* Command3 =
        AddPictureButton(body, buttons, "Command3", QStyle::SP_DialogOpenButton, "Label6", "Import");
    QToolButton* cmdClose =
        AddPictureButton(body, buttons, "cmdClose", QStyle::SP_DialogCloseButton, "Label3", "Close");
    content->addLayout(buttons);
    layout->addLayout(content);

    // The file list of the project files, out of sight.
    flProjects_ = new QListWidget(body);
    flProjects_->setObjectName(QStringLiteral("flProjects"));
    flProjects_->hide();

    connect(Command3, &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(this, [this] { Command3_Click(); }); });
    // Close ends the dialog with the Accepted result whether or not anything was imported, so that
    // result does not tell a caller if a project changed.
    connect(cmdClose, &QToolButton::clicked, this, &QDialog::accept);

    // Load.
    desktop::GuardEvent(this, [this] { ListProjects(); });
}

// Clearing deletes the row items, so pointers to them end here and the earlier choice is lost:
// another import needs a new selection.
void frmImport::ListProjects() {
    lstProject_->clear();
    flProjects_->clear();
    const std::filesystem::path folder = engine::ProjectsFolder(state_.ProgramFolder);
    // Qualified because this member function hides the free function of the same name. A project
    // "Tower" is entered here as "Tower.prj", while lstProject_ below takes the bare name.
    for (const std::string& name : project::ListProjects(folder))
        flProjects_->addItem(Text(name + ".prj"));
    for (const std::string& name : ProjectsToUpgrade(folder))
        lstProject_->addItem(Text(name));
}

// Import: the chosen project, with the steps ticked. Without a project chosen it does nothing. A unit file
// that ends in a cut-off record is offered to be set aside first, as the unit windows offer it.
void frmImport::Command3_Click() {
    const QListWidgetItem* chosen = lstProject_->currentItem();
    // Both tests are needed, since Qt can make a row current without selecting it, for instance
    // when the list gets the focus. Such a row was not picked by the user and must not be
    // imported.
    if (chosen == nullptr || !chosen->isSelected())
        return;
    // Copied out of the row because ListProjects, further down, deletes the item that chosen
    // points to, and the hook still needs the name after that.
    const std::string project = chosen->text().toStdString();
    // The upgrade is a callback so that the cut-off record offer can come before it. It captures
    // locals by reference and must not be kept beyond this call. The ticks are read when it runs,
    // prices first and performance second.
    const auto import = [&] {
        // Lives only inside the callback, so it is gone before the outcome message opens.
        const desktop::WaitCursor wait;
        return selection::ImportProject(state_.ProgramFolder, state_.RegionCode, project,
                                        {chkPrice_->isChecked(), chkPerformance_->isChecked()}, {},
                                        state_.ProjectLockWait);
    };
    // Any answer other than Yes counts as a refusal, closing the box included.
    const auto ask = [this](const QString& question) {
        return Message(this, question, QMessageBox::Information, {}, QMessageBox::Yes | QMessageBox::No) ==
               QMessageBox::Yes;
    };
    const std::optional<selection::UpgradeOutcome> imported =
        selection::OverCutOffRecord(ProjectFilesOf(state_, rt::Trim(project)), ask, import);
    // No outcome means there is nothing to report: the window stays open with its choice and ticks
    // as they were.
    if (!imported)
        return;
    const selection::UpgradeOutcome& outcome = *imported;
    Message(this, Text(outcome.message.text), selection::NoticeBoxIcon(outcome.message.icon));
    // The message above is shown for failures too; only a real import can have changed which
    // projects lack a version, so only then are the lists rebuilt.
    if (outcome.imported) {
        ListProjects();
        // The hook may be unset, hence the test before the call.
        if (state_.Windows.UnitsChanged)
            state_.Windows.UnitsChanged(project);
    }
}

} // namespace selvane::project

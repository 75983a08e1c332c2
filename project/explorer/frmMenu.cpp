#include "project/explorer/frmMenu.h"

#include "engine/records/ProjectFileAccess.h"
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/WaitCursor.h"
#include "platform/runtime/Text.h"
#include "project/Messages.h"
#include "project/explorer/ExplorerKeys.h"
#include "project/explorer/ProjectList.h"
#include "project/explorer/UnitNodes.h"
#include "project/frmMain.h"
#include "project/window/frmProject.h"
#include "selection/store/UnitStore.h"
#include "session/AppState.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace selvane::project {

namespace {

constexpr int KeyRole = Qt::UserRole;
// The tag of a unit node as the unit file stores it (the node shows it up to a zero byte).
constexpr int StoredTagRole = Qt::UserRole + 1;
// The engine::ListedUnit of a node whose tag several units carry; those of a tag that is its own hold none.
constexpr int ListedRole = Qt::UserRole + 2;

// The pictures of the nodes.
enum NodeIcon { RootIcon, ProjectIcon, DetailsIcon, UnitsIcon, UnitIcon };

QIcon IconOf(const QStyle* style, int icon) {
    switch (icon) {
    case RootIcon:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
    case ProjectIcon:
        return style->standardIcon(QStyle::SP_DirIcon);
    case DetailsIcon:
        return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case UnitsIcon:
        return style->standardIcon(QStyle::SP_FileDialogListView);
    default:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
}

// One icon of each kind for all nodes of the tree: every node shares its kind's icon and the pixmaps drawn
// of it, however many units a project lists.
std::vector<QIcon> NodeIcons(const QStyle* style) {
    std::vector<QIcon> icons;
    for (int icon = RootIcon; icon <= UnitIcon; ++icon) {
        icons.push_back(IconOf(style, icon));
    }
    return icons;
}

std::string KeyOf(const QTreeWidgetItem* node) {
    return node->data(0, KeyRole).toString().toStdString();
}

std::string TrimmedText(const QTreeWidgetItem* node) {
    return rt::Trim(node->text(0).toStdString());
}

} // namespace

frmMenu::frmMenu(AppState& state, frmMain& main, QWidget* parent)
    : QWidget(parent), state_(state), main_(main), icons_(NodeIcons(style())) {
    setObjectName(QStringLiteral("frmMenu"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* Frame3 = new QGroupBox(QStringLiteral("       Project Explorer"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    layout->addWidget(Frame3);
    auto* frameLayout = new QVBoxLayout(Frame3);
    auto* Picture1 = new QWidget(Frame3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette grey = Picture1->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    Picture1->setPalette(grey);
    frameLayout->addWidget(Picture1);
    auto* pictureLayout = new QVBoxLayout(Picture1);
    pictureLayout->setContentsMargins(2, 2, 2, 2);
    tvExplorer_ = new QTreeWidget(Picture1);
    tvExplorer_->setObjectName(QStringLiteral("tvExplorer"));
    tvExplorer_->setHeaderHidden(true);
    // Nodes wider than the side bar keep their whole text; the tree scrolls sideways to them.
    tvExplorer_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvExplorer_->header()->setStretchLastSection(false);
    tvExplorer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pictureLayout->addWidget(tvExplorer_);

    // A project node lies one level below the root, "Units Selection" two; each row shows an icon before
    // its text.
    constexpr int kProjectNameLength = 30;
    const QFontMetrics metrics = tvExplorer_->fontMetrics();
    const int indent = tvExplorer_->indentation();
    const int longestRow =
        std::max(2 * indent + metrics.horizontalAdvance(QString(kProjectNameLength, QLatin1Char('n'))),
                 3 * indent + metrics.horizontalAdvance(QStringLiteral("Units Selection")));
    const auto across = [](const QMargins& margins) { return margins.left() + margins.right(); };
    widthForNames_ = longestRow + style()->pixelMetric(QStyle::PM_SmallIconSize) +
                     3 * metrics.averageCharWidth() + across(layout->contentsMargins()) +
                     across(Frame3->contentsMargins()) + across(frameLayout->contentsMargins()) +
                     across(pictureLayout->contentsMargins()) + 2 * tvExplorer_->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    connect(tvExplorer_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) {
        desktop::GuardEvent(this, [this, node] { tvExplorer_NodeClick(node); });
    });

    RefreshFileList();
    fillTreeView(tvExplorer_);
}

void frmMenu::RefreshFileList() {
    filProject_ = ListProjects(engine::ProjectsFolder(state_.ProgramFolder));
}

QTreeWidgetItem* frmMenu::MakeNode(const std::string& key, const QString& text, int icon) const {
    auto* node = new QTreeWidgetItem();
    node->setData(0, KeyRole, QString::fromStdString(key));
    node->setText(0, text);
    node->setIcon(0, icons_[static_cast<std::size_t>(icon)]);
    return node;
}

QTreeWidgetItem* frmMenu::AddNode(QTreeWidgetItem* parent, const std::string& key, const QString& text,
                                  int icon) {
    QTreeWidgetItem* node = MakeNode(key, text, icon);
    parent->addChild(node);
    return node;
}

void frmMenu::fillTreeView(QTreeWidget* sTV) {
    sTV->clear();
    auto* root = new QTreeWidgetItem(sTV);
    root->setData(0, KeyRole, QString::fromLatin1(kRootKey.data(), kRootKey.size()));
    root->setText(0, QStringLiteral("FCU Projects"));
    root->setIcon(0, icons_[RootIcon]);
    if (filProject_.empty()) {
        return;
    }
    for (std::size_t index = 0; index < filProject_.size(); ++index) {
        const std::string key = ProjectKey(static_cast<int>(index));
        QTreeWidgetItem* project = AddNode(root, key, Text(filProject_[index]), ProjectIcon);
        AddNode(project, ProjectDetailsKey(key), QStringLiteral("Project Details"), DetailsIcon);
        AddNode(project, UnitsSelectionKey(key), QStringLiteral("Units Selection"), UnitsIcon);
    }
    root->setExpanded(true);
}

bool frmMenu::IsKeyUsed(const std::string& key) const {
    const QString wanted = QString::fromStdString(key);
    for (QTreeWidgetItemIterator it(tvExplorer_); *it != nullptr; ++it) {
        if ((*it)->data(0, KeyRole).toString() == wanted) {
            return true;
        }
    }
    return false;
}

void frmMenu::AddProjectBranch(const std::string& projectName) {
    QTreeWidgetItem* root = tvExplorer_->topLevelItem(0);
    const std::string key =
        FreeProjectKey(static_cast<int>(filProject_.size()),
                       [this](const std::string& candidate) { return IsKeyUsed(candidate); });
    QTreeWidgetItem* project = AddNode(root, key, Text(rt::Trim(projectName)), ProjectIcon);
    AddNode(project, ProjectDetailsKey(key), QStringLiteral("Project Details"), DetailsIcon);
    AddNode(project, UnitsSelectionKey(key), QStringLiteral("Units Selection"), UnitsIcon);
    root->setExpanded(true);
}

QTreeWidgetItem* frmMenu::ProjectNode(const std::string& projectName) const {
    QTreeWidgetItem* root = tvExplorer_->topLevelItem(0);
    const QString name = Text(rt::Trim(projectName));
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        if (root->child(i)->text(0) == name) {
            return root->child(i);
        }
    }
    return nullptr;
}

void frmMenu::RemoveItem(const std::string& projectName) {
    delete ProjectNode(projectName);
}

void frmMenu::tvExplorer_NodeClick(QTreeWidgetItem* node) {
    if (const std::optional<std::string> refusal = EditModeRefusal(state_)) {
        Message(this, Text(*refusal), QMessageBox::Information);
        return;
    }
    const NodeKind kind = KindOfKey(KeyOf(node));
    if (kind == NodeKind::Other) {
        return;
    }
    if (TellsProjectGone(TrimmedText(kind == NodeKind::Unit ? node->parent()->parent() : node->parent()))) {
        return;
    }
    switch (kind) {
    case NodeKind::ProjectDetails:
        OpenProjectDetails(TrimmedText(node->parent()));
        break;
    case NodeKind::UnitsSelection:
        OpenUnitsSelection(node);
        break;
    case NodeKind::Unit:
        OpenUnit(node);
        break;
    case NodeKind::Other:
        break;
    }
}

// A project whose header file is gone (deleted by another copy of the program, or on a share that is no
// longer mounted, whose mount point shows an empty folder) is said to be gone and nothing of it is opened:
// no unit of it is said deleted or taken off the list, no project shown empty, no unit begun.
bool frmMenu::TellsProjectGone(const std::string& projectName) {
    const engine::ProjectFiles files = ProjectFilesOf(state_, projectName);
    if (!engine::HeaderFileGone(files)) {
        return false;
    }
    Message(this, Text(engine::ProjectGoneMessage(files, "nothing was opened")), QMessageBox::Information);
    return true;
}

void frmMenu::OpenProjectDetails(const std::string& projectName) {
    const desktop::WaitCursor wait;
    state_.ProjectName = projectName;
    if (state_.Windows.UnloadUnitWindow) {
        state_.Windows.UnloadUnitWindow();
    }
    if (frmProject* window = main_.ProjectWindow()) {
        if (!window->GetData()) {
            main_.UnloadProjectWindow(); // it shows the project in part, or the one before
        }
    } else {
        main_.ShowProjectWindow();
    }
}

void frmMenu::SwitchToProject(const std::string& projectName) {
    state_.ProjectName = projectName;
    if (state_.Windows.UnloadUnitWindow) {
        state_.Windows.UnloadUnitWindow();
    }
    main_.UnloadProjectWindow();
}

void frmMenu::OpenUnitsSelection(QTreeWidgetItem* node) {
    const desktop::WaitCursor wait;
    SwitchToProject(TrimmedText(node->parent()));
    ListUnits(node);
    node->setExpanded(true);
    if (state_.Windows.ShowUnitWindow) {
        state_.Windows.ShowUnitWindow(*this, node->childCount() == 0);
    }
}

// The units are listed anew from the unit file on every click, so units saved or deleted since the last
// listing show as they are stored.
void frmMenu::ListUnits(QTreeWidgetItem* unitsSelection) {
    const engine::ProjectFiles files = ProjectFilesOf(state_, TrimmedText(unitsSelection->parent()));
    const ListedUnits listed = ListedUnitTags(files);
    qDeleteAll(unitsSelection->takeChildren());
    const std::string key = KeyOf(unitsSelection);
    // The nodes are made whole before they join the tree, all at once: the tree then takes them in one step
    // rather than a step for every node and every value set on it.
    QList<QTreeWidgetItem*> nodes;
    nodes.reserve(static_cast<qsizetype>(listed.units.size()));
    for (const engine::ListedUnit& listedUnit : listed.units) {
        QTreeWidgetItem* unit = MakeNode(UnitKey(key, static_cast<int>(nodes.size())),
                                         Text(engine::TextUpToZeroByte(listedUnit.tag)), UnitIcon);
        unit->setData(0, StoredTagRole, QByteArray::fromStdString(listedUnit.tag));
        if (listedUnit.listedAs) {
            unit->setData(0, ListedRole, QVariant::fromValue(listedUnit));
        }
        nodes.push_back(unit);
    }
    unitsSelection->addChildren(nodes);
    if (!listed.damagedTailMessage.empty()) {
        Message(this, Text(listed.damagedTailMessage), QMessageBox::Warning);
    }
}

void frmMenu::RelistUnits(const std::string& projectName) {
    QTreeWidgetItem* project = ProjectNode(projectName);
    if (project == nullptr) {
        // A project whose files came after the explorer read the folder (the project upgrade imports one
        // copied into it) gets its branch now, as a project saved for the first time does.
        RefreshFileList();
        if (std::find(filProject_.begin(), filProject_.end(), rt::Trim(projectName)) == filProject_.end()) {
            return;
        }
        AddProjectBranch(projectName);
        project = ProjectNode(projectName);
    }
    for (int j = 0; project != nullptr && j < project->childCount(); ++j) {
        if (KindOfKey(KeyOf(project->child(j))) == NodeKind::UnitsSelection) {
            ListUnits(project->child(j));
        }
    }
}

// A unit that the unit file no longer holds (deleted here, or by another copy of the program), or one of
// several of its tag that none of them is any more, is said so and the units are listed anew; the unit window
// then opens it as any unit, and so shows no unit: nothing of the unit shown before stays under that name.
// One of several found elsewhere among the units of its tag is opened there, and the units are listed anew
// too. A unit whose tag is all blanks is not opened.
void frmMenu::OpenUnit(QTreeWidgetItem* node) {
    const std::string projectName = TrimmedText(node->parent()->parent());
    const QVariant listedData = node->data(0, ListedRole);
    const engine::ListedUnit listed =
        listedData.isValid() ? listedData.value<engine::ListedUnit>()
                             : engine::ListedUnit{node->data(0, StoredTagRole).toByteArray().toStdString()};
    const selection::ListedUnitFound found = selection::FindListedUnit(
        engine::ProjectFiles(engine::ProjectsFolder(state_.ProgramFolder), projectName), listed);
    switch (found.state) {
    case selection::ListedUnitState::NoTag:
        Message(this, Text(selection::kNoTagMessage), QMessageBox::Information);
        return;
    case selection::ListedUnitState::Gone:
        Message(this, Text(selection::TakenOffListMessage(listed.tag, projectName)),
                QMessageBox::Information);
        break;
    case selection::ListedUnitState::SharedTagChanged:
        Message(this, Text(selection::ListedUnitChangedMessage(listed.tag)), QMessageBox::Critical);
        break;
    case selection::ListedUnitState::Found:
        break;
    }
    if (found.state != selection::ListedUnitState::Found || found.occurrence != listed.occurrence) {
        // After the click has returned: the clicked node goes with the listing.
        QMetaObject::invokeMethod(
            this, [this, projectName] { desktop::GuardEvent(this, [&] { RelistUnits(projectName); }); },
            Qt::QueuedConnection);
    }
    if (projectName != rt::Trim(state_.ProjectName)) {
        const desktop::WaitCursor wait;
        SwitchToProject(projectName);
    }
    if (state_.Windows.LoadUnitData) {
        state_.Windows.LoadUnitData(*this, listed);
    }
}

} // namespace selvane::project

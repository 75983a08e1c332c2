#pragma once
// A program folder of its own (projects/, settings, the demo databases), the main window on it,
// and an answerer for the message boxes and file dialogs the windows open.

#include "engine/records/ProjectFileAccess.h"
#include "project/explorer/frmMenu.h"
#include "project/frmMain.h"
#include "session/AppState.h"
#include "tests/fixtures/BuiltProgramFiles.h"
#include "tests/fixtures/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <sqlite3.h>

class ProjectWindowsFixture {
public:
    explicit ProjectWindowsFixture(std::string regionCode = "U") {
        QDir(dir_.path()).mkpath(QStringLiteral("program/projects"));
        state_.ProgramFolder = (dir_.path() + QStringLiteral("/program")).toStdString();
        state_.SettingsFile =
            (dir_.path() + QStringLiteral("/config/Selvane/Settings/Settings.bin")).toStdString();
        state_.RegionCode = std::move(regionCode);
        // Copies of the demo databases of the build: the windows write the product database's work table.
        selvane::testing::CopyBuiltProgramFiles(state_.ProgramFolder, {"FCU.dat", "FCU.dta"});
    }
    ~ProjectWindowsFixture() {
        if (!main_.isNull()) {
            main_->close();
            QTRY_VERIFY(main_.isNull());
        }
    }
    ProjectWindowsFixture(const ProjectWindowsFixture&) = delete;
    ProjectWindowsFixture& operator=(const ProjectWindowsFixture&) = delete;

    selvane::AppState& State() { return state_; }

    // Copies of the rest of the program folder (pictures, drawings, templates) as the build made it, for
    // the windows that print or write reports.
    void CopyProgramFolder() const { selvane::testing::CopyBuiltProgramData(state_.ProgramFolder); }

    // Runs `sql` on the folder's copy of the demo product database.
    void ChangeProductDatabase(const char* sql) {
        const std::filesystem::path product = state_.ProgramFolder / "FCU.dat";
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(product.c_str(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    ModalAnswerer& Answers() { return answers_; }
    std::filesystem::path ProjectsFolder() const { return state_.ProgramFolder / "projects"; }
    std::filesystem::path ProjectFile(const std::string& name, const std::string& extension) const {
        return ProjectsFolder() / (name + extension);
    }
    selvane::engine::ProjectFiles Files(const std::string& name) const {
        return selvane::engine::ProjectFiles(ProjectsFolder(), name);
    }

    QByteArray Bytes(const std::filesystem::path& path) const {
        QFile file(QString::fromStdString(path.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteBytes(const std::filesystem::path& path, const QByteArray& bytes) const {
        QFile file(QString::fromStdString(path.string()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A project written by the record layer.
    void WriteProject(const std::string& name, selvane::engine::ProjectRecord record = {}) const {
        if (record.Name.empty()) {
            record.Name = name;
        }
        // Written as it lies on disk, without the lock file that a change made in the program leaves.
        selvane::engine::WriteRecord(selvane::engine::HeaderFile(Files(name)), 1, record);
    }
    std::vector<std::string> FilesOfFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(ProjectsFolder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The main window, loaded on first use (its side bar shows the explorer).
    selvane::project::frmMain& Main() {
        if (main_.isNull()) {
            main_ = new selvane::project::frmMain(state_);
        }
        return *main_;
    }
    QTreeWidget* Tree() { return Main().Explorer().tvExplorer(); }

    // The node reached from the root by texts ("Alpha", "Units Selection", ...), or nullptr.
    QTreeWidgetItem* Node(const QStringList& path) {
        QTreeWidgetItem* node = Tree()->topLevelItem(0);
        for (const QString& text : path) {
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
                if (node->child(i)->text(0).trimmed() == text) {
                    next = node->child(i);
                    break;
                }
            }
            node = next;
        }
        return node;
    }
    // A click with the mouse on a node, as the engineer gives it.
    void Click(const QStringList& path) {
        QTreeWidgetItem* node = Node(path);
        QVERIFY2(node != nullptr, qPrintable(path.join(QLatin1Char('/'))));
        QTreeWidget* tree = Tree();
        tree->scrollToItem(node);
        const QPoint place = tree->visualItemRect(node).center();
        QVERIFY(tree->isVisible() && tree->viewport()->rect().contains(place));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place);
    }

private:
    QTemporaryDir dir_;
    selvane::AppState state_;
    ModalAnswerer answers_;
    QPointer<selvane::project::frmMain> main_;
};

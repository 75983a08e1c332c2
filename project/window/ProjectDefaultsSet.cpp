// Set and Cancel of the project defaults tab.
#include "engine/records/ProjectFileAccess.h"
#include "project/Messages.h"
#include "project/defaults/DefaultsSet.h"
#include "project/window/ProjectDefaultsPage.h"
#include "selection/options/RecordFlags.h"
#include "selection/store/StoredForm.h"
#include "session/AppState.h"
#include "ui_frmProject.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace selvane::project {

namespace {

constexpr int kCeMarkIndex = 3;

} // namespace

void ProjectDefaultsPage::Command2_Click() {
    const DefaultsTab tab = Gather();
    const QListWidgetItem* ceMark = ui_.lstOption->item(kCeMarkIndex);
    bool unitsMatch = true;
    try {
        unitsMatch = UnitsMatchDefaults(Files(), tab.captions);
    } catch (const engine::RecordFileError& error) {
        ShowNotSaved(error);
        return;
    }
    const SetCheck check = CheckDefaultsForSet(
        tab, limits_, Conversion(), ceMark != nullptr && ceMark->checkState() == Qt::Checked, unitsMatch);
    if (check.pressureDropText) {
        Box("txtWPD")->setText(QString::fromStdString(*check.pressureDropText));
    }
    for (const TabMessage& message : check.messages) {
        Show(message.text, message.icon, message.title);
    }
    if (check.wetBulbText) {
        Box("txtEWB")->setText(QString::fromStdString(*check.wetBulbText));
    }
    switch (check.focus) {
    case SetCheck::Focus::Series:
        ui_.cboSeries->setFocus();
        break;
    case SetCheck::Focus::Tolerance1:
        Box("txtTol1")->setFocus();
        break;
    case SetCheck::Focus::Tolerance2:
        Box("txtTol2")->setFocus();
        break;
    case SetCheck::Focus::UnitTag:
        Box("txtUnitTag")->setFocus();
        break;
    case SetCheck::Focus::Identification:
        Box("txtUnitLoc")->setFocus();
        break;
    case SetCheck::Focus::None:
        break;
    }
    if (!check.passed) {
        return;
    }
    const bool saved = SaveProjectDefaults(Gather());
    browseLayout_();
    if (saved) {
        Show(SavedMessage(record_), selection::NoticeIcon::Information);
    }
}

// Builds the window's defaults record from the tab, reads the flags and tests the conflict rules; writes
// record 1 of the defaults file for the four series, over defaults another copy of the program set since the
// tab showed them only when the engineer agrees. False when a conflict or a failed write was shown, or the
// engineer said No (nothing is written; the tab stays as it is).
bool ProjectDefaultsPage::SaveProjectDefaults(const DefaultsTab& tab) {
    BuildDefaultsRecord(tab, record_);
    selection::ReadDefaultFlags(ui_.lstOption->Content(), ui_.lstSQ->Content(), tab.range, record_);
    const selection::ConflictCheck conflicts = selection::CheckDefaultConflicts(record_, tab.series);
    if (!conflicts.passed) {
        if (conflicts.notice) {
            Show(conflicts.notice->text, conflicts.notice->icon);
        }
        return false;
    }
    if (IsDefaultsSeries(record_.series)) {
        try {
            const engine::ProjectFiles files = Files();
            if (!selection::SaveAskingOverChanges(
                    shownBase_,
                    [&](const engine::RecordBytes& beganFrom) {
                        return SaveDefaultsRecord(files, record_, beganFrom);
                    },
                    [&] {
                        return Message(&window_, Text(DefaultsChangedMessage(files.Name())),
                                       QMessageBox::Question, {},
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
                    })) {
                return false;
            }
            shownBase_ = selection::StoredForm(record_);
        } catch (const engine::RecordFileError& error) {
            ShowNotSaved(error);
            return false;
        }
    }
    return true;
}

void ProjectDefaultsPage::ShowNotSaved(const engine::RecordFileError& error) const {
    Show(std::string("The project defaults were not saved. ") + error.what(),
         selection::NoticeIcon::Critical);
}

void ProjectDefaultsPage::Command1_Click() {
    if (SeriesText().empty()) {
        Show("Please select the Series and click on the Set button", selection::NoticeIcon::Information,
             "Error");
        ui_.cboSeries->setFocus();
        return;
    }
    LoadDefaultsPage();
    showDetails_();
}

} // namespace selvane::project

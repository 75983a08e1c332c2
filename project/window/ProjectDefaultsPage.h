#pragma once

#include "engine/conversion/UnitConversion.h"
#include "engine/records/DefaultsRecord.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordFile.h"
#include "project/defaults/DefaultsConversion.h"
#include "project/defaults/DefaultsLimits.h"
#include "project/defaults/DefaultsTab.h"
#include "selection/Notice.h"
#include "selection/limits/SeriesLimits.h"
#include "selection/panel/DefaultsPanel.h"

#include <QObject>
#include <QWidget>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace Ui {
class frmProject;
}

namespace selvane {
struct AppState;
}

namespace selvane::project {

// Tab 1 of the project window, "Project Default Settings": its lists, the stored or initial defaults put into
// it, the events of its controls (which also run when the window's own code changes a control), the
// unit-system conversion, the limits and their tips, and Set and Cancel.
class ProjectDefaultsPage : public QObject {
    Q_OBJECT

public:
    // `window` is the project window, `project` names the project the window shows ("" for none),
    // `browseLayout` puts the window back into its browse layout and `showDetails` selects tab 0.
    ProjectDefaultsPage(AppState& state, Ui::frmProject& ui, QWidget& window,
                        std::function<std::string()> project, std::function<void()> browseLayout,
                        std::function<void()> showDetails);

    void FillSeriesList();
    void FillDefaultCombos();
    // Reads the stored defaults into the window's defaults record and shows them, or the initial defaults.
    void LoadDefaultsPage();
    // Fills the option and special-request lists for the range, supply and series shown; with
    // `selectDefaults` the window's defaults record's flags are then ticked.
    void ReloadOptionLists(bool selectDefaults);
    // The tab switch of the project window, given the tab shown before.
    void TabSwitched(int previousTab);

    // The series box's text.
    std::string SeriesText() const;
    const engine::DefaultsRecord& Record() const { return record_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Counts the page putting stored or initial defaults into its controls, while it lives.
    class ShowingDefaults {
    public:
        explicit ShowingDefaults(int& depth) : depth_(depth) { ++depth_; }
        ~ShowingDefaults() { --depth_; }
        ShowingDefaults(const ShowingDefaults&) = delete;
        ShowingDefaults& operator=(const ShowingDefaults&) = delete;

    private:
        int& depth_;
    };

    // Controls and their values.
    template <typename Control> Control* Get(const char* name) const {
        auto* control = page_.findChild<Control*>(QLatin1String(name));
        if (control == nullptr) {
            throw std::logic_error(std::string("The defaults tab has no control ") + name);
        }
        return control;
    }
    QComboBox* Combo(const char* name) const;
    QLineEdit* Box(const char* name) const;
    void KeepRoomForValues();
    DefaultsTab Gather() const;
    DefaultsCaptions Captions() const;
    void PutBoxes(const DefaultsTab& tab);
    void Apply(const std::vector<selection::PanelAssignment>& assignments);
    engine::ProjectFiles Files() const;
    const engine::ConversionTable& Conversion();
    void Show(const std::string& text, selection::NoticeIcon icon, const std::string& title = {}) const;

    // Lists.
    void LoadRange(const std::string& series);
    void LoadCoilType(const std::string& ser);
    void LoadPowerSupplyList(const std::string& series);
    void ShowSeriesDefaults(const std::string& series);
    // The defaults' flags onto the lists as filled; returns the items of the flags the lists lacked, which
    // are cleared in the window's defaults record.
    std::vector<std::string> SelectDefaultsOnLists();
    bool SupplyShownOffered() const;
    void LockUnitCombos(bool lock);
    void SetTemperatureUnit(const QString& unit);

    // Limits.
    void LoadLimits(const std::string& series);
    const selection::SeriesLimits& LimitRows(const std::string& series);

    // Events (ProjectDefaultsEvents.cpp).
    void Connect();
    void OnChange(QComboBox* combo, void (ProjectDefaultsPage::*handler)());
    void cboSeries_Change();
    void cboRange_Change();
    void cboPS_Change();
    void cboUnitType_Change();
    void cboCoil_Change();
    void chkCoilChange_Click();
    void Basis_Click(QWidget* chosen);
    void WaterSide_Click(QWidget* chosen);
    void cboUnit_Click();
    void Limits_Click();
    void SetHeatingTab(bool enabled);

    // Set and Cancel (ProjectDefaultsSet.cpp).
    void Command2_Click();
    void Command1_Click();
    bool SaveProjectDefaults(const DefaultsTab& tab);
    // A Set whose look at the defaults file or write failed: "The project defaults were not saved. " and why.
    void ShowNotSaved(const engine::RecordFileError& error) const;

    AppState& state_;
    Ui::frmProject& ui_;
    QWidget& window_;
    QWidget& page_; // the tab's page, which holds its controls
    std::function<std::string()> project_;
    std::function<void()> browseLayout_;
    std::function<void()> showDetails_;

    engine::DefaultsRecord record_;
    // Record 1 of the defaults file in its stored form (selection::StoredForm) as the tab last showed it
    // (LoadDefaultsPage) or set it: Set finds it unchanged unless another copy of the program set the
    // defaults meanwhile.
    engine::RecordBytes shownBase_;
    std::optional<engine::ConversionTable> conversion_;
    std::optional<HeatingBoxesOrigin> heatingOrigin_;
    std::optional<selection::SeriesLimits> limitRows_;
    DefaultsLimits limits_;
    std::string lastMissingLimits_;
    bool restoringSeries_ = false;
    // The supply shown is one the region does not offer (as the last supply change left it).
    bool unofferedSupplyShown_ = false;
    // Above 0 while the page puts stored or initial defaults into its controls: a supply change made then
    // is not the engineer's choice.
    int showingDefaults_ = 0;
};

} // namespace selvane::project

/*
 * Moves the project defaults between three places: record_ in memory, the tab's controls, which
 * are looked up by name, and a plain DefaultsTab snapshot. Loading reads the record through
 * Files(), turns it into a list of assignments and has Apply carry them out; Gather goes the
 * opposite way for Set. The option lists and the limits are worked out from what the controls
 * show, so they are loaded only after those controls are filled, and TabSwitched holds that order.
 * The conversion table and the limit rows come from databases, are read when first needed and are
 * then kept for later calls.
 */
#include "project/window/ProjectDefaultsPage.h"

#include "engine/data/EngineeringDatabase.h"
#include "engine/records/ProjectFileAccess.h"
#include "platform/db/Database.h"
#include "platform/desktop/TextRoom.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "project/Messages.h"
#include "project/defaults/DefaultsAssignments.h"
#include "project/defaults/DefaultsLists.h"
#include "project/defaults/DefaultsOnLists.h"
#include "project/defaults/DefaultsSet.h"
#include "project/defaults/DefaultsSupply.h"
#include "project/window/ComboText.h"
#include "selection/ProductDatabase.h"
#include "selection/options/OptionLists.h"
#include "selection/options/PowerSupply.h"
#include "selection/panel/ChoiceLists.h"
#include "selection/store/StoredForm.h"
#include "session/AppState.h"
#include "ui_frmProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace selvane::project {

namespace {

// Positions in the combo lists, counted from 0, so both mean the second entry and depend on the
// order of kUnitSystemItems and kSpeedItems.
constexpr int kInternational = 1;
constexpr int kMediumSpeed = 1;

// The widest value each box holds in either unit system: a tolerance in percent; a wet bulb, below 81 °F; a
// duty ("80000" Btuh), which is wider than any temperature ("180.5" °F), pressure drop or altitude; a flow in
// L/h; the external static pressure in Pa as the conversion from in.wg leaves it.
const struct {
    const char* widest;
    // Object names on the page. The constructor looks up each of them, so a name without a
    // matching line edit throws as soon as the page is built.
    std::initializer_list<const char*> boxes;
} kWidestValues[] = {
    {"100", {"txtTol1", "txtTol2"}},
    {"80.1", {"txtEWB", "txtLWB", "txtHEWB", "txtHLWB"}},
    {"80000",
     {"txtAlt", "txtEDB", "txtLDB", "txtTotCap", "txtSenCap", "txtEWT", "txtLWT", "txtWPD", "txtHEDB",
      "txtHLDB", "txtHEWT", "txtHLWT", "txtHWPD"}},
    {"1234.5", {"txtAFR", "txtWFR", "txtHWFR"}},
    {"149.451", {"txtESP"}},
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// The form must already be set up: the tab page is dereferenced here and the boxes are looked up
// in the body. State, form and window are held by reference and must outlive the page, which has
// the window as its QObject parent and is deleted with it.
ProjectDefaultsPage::ProjectDefaultsPage(AppState& state, Ui::frmProject& ui, QWidget& window,
                                         std::function<std::string()> project,
                                         std::function<void()> browseLayout,
                                         std::function<void()> showDetails)
    : QObject(&window), state_(state), ui_(ui), window_(window), page_(*ui.tabDefaults),
      project_(std::move(project)), browseLayout_(std::move(browseLayout)),
      showDetails_(std::move(showDetails)) {
    KeepRoomForValues();
    // The default tag and identification take no more than the defaults file holds of them.
    Box("txtUnitTag")->setMaxLength(static_cast<int>(engine::DefaultsRecord::kUnitTagWidth));
    Box("txtUnitLoc")->setMaxLength(static_cast<int>(engine::DefaultsRecord::kLocationWidth));
    Connect();
}

// The window opens at the least size its layout allows: there each value box shows its widest value whole,
// and the padded captions of the option buttons give up their blanks for it.
void ProjectDefaultsPage::KeepRoomForValues() {
    desktop::ShrinkPaddedCaptions(page_);
    for (const auto& kind : kWidestValues) {
        for (const char* box : kind.boxes) {
            desktop::KeepRoomFor(*Box(box), QString::fromLatin1(kind.widest));
        }
    }
}

// Get throws std::logic_error when the page has no such control, so callers use the pointer
// without a null test.
QComboBox* ProjectDefaultsPage::Combo(const char* name) const {
    return Get<QComboBox>(name);
}

QLineEdit* ProjectDefaultsPage::Box(const char* name) const {
    return Get<QLineEdit>(name);
}

// The project is asked for anew at each call, so reads and writes follow the window when it turns
// to another project.
engine::ProjectFiles ProjectDefaultsPage::Files() const {
    return ProjectFilesOf(state_, project_());
}

// The first call opens the database and keeps the table; later calls return the kept one. The
// reference points into conversion_ and is good only while that member holds its table.
const engine::ConversionTable& ProjectDefaultsPage::Conversion() {
    if (!conversion_) {
        db::Connection engineering = engine::OpenEngineeringDatabase(state_.ProgramFolder);
        conversion_ = engine::LoadConversionTable(engineering);
    }
    return *conversion_;
}

void ProjectDefaultsPage::Show(const std::string& text, selection::NoticeIcon icon,
                               const std::string& title) const {
    Message(&window_, Q(text), selection::NoticeBoxIcon(icon), Q(title));
}

std::string ProjectDefaultsPage::SeriesText() const {
    return ui_.cboSeries->currentText().toStdString();
}

DefaultsCaptions ProjectDefaultsPage::Captions() const {
    const auto text = [this](const char* combo) { return Combo(combo)->currentText().toStdString(); };
    // The values are matched by position and are all strings, so swapping two of them would still
    // compile and give one quantity the unit of another.
    return {text("cboAFR"), text("cboAlt"),    text("cboESP"),    text("cboEAT"),
            text("cboLAT"), text("cboTotCap"), text("cboSenCap"), text("cboEWT"),
            text("cboLWT"), text("cboWFR"),    text("cboWPD")};
}

// Takes the texts as they stand, with no parsing or checking. Command2_Click calls this twice:
// once for the check, and again before saving, because the check may have rewritten txtWPD or
// txtEWB in between.
DefaultsTab ProjectDefaultsPage::Gather() const {
    const auto box = [this](const char* name) { return Box(name)->text().toStdString(); };
    const auto combo = [this](const char* name) { return Combo(name)->currentText().toStdString(); };
    const auto chosen = [this](const char* name) { return Get<QRadioButton>(name)->isChecked(); };
    DefaultsTab tab;
    tab.unitSystem = combo("cboUnit");
    tab.unitTag = box("txtUnitTag");
    tab.location = box("txtUnitLoc");
    tab.series = combo("cboSeries");
    tab.range = combo("cboRange");
    tab.unitType = combo("cboUnitType");
    tab.powerSupply = combo("cboPS");
    tab.airFlow = box("txtAFR");
    tab.esp = box("txtESP");
    tab.altitude = box("txtAlt");
    tab.inlet = combo("cboInlet");
    tab.speed = combo("cboSpeed");
    tab.coil = combo("cboCoil");
    tab.hand = combo("cboHand");
    tab.tolerance1 = box("txtTol1");
    tab.tolerance2 = box("txtTol2");
    tab.changeOver = Get<QCheckBox>("chkCoilChange")->isChecked();
    tab.accountFilter = Get<QCheckBox>("chkFilter")->isChecked();
    using selection::SelectionBasis;
    using selection::WaterSide;
    // The first checked button wins. With optAFR off and optTotal on, the basis is TotalDuty; with
    // none of the three on, it is None.
    tab.basis = chosen("optAFR")        ? SelectionBasis::AirFlow
                : chosen("optTotal")    ? SelectionBasis::TotalDuty
                : chosen("optSensible") ? SelectionBasis::SensibleDuty
                                        : SelectionBasis::None;
    tab.coolingSide = chosen("optWFR")   ? WaterSide::WaterFlow
                      : chosen("optLWT") ? WaterSide::LeavingWater
                                         : WaterSide::None;
    tab.heatingSide = chosen("optHWFR")   ? WaterSide::WaterFlow
                      : chosen("optHLWT") ? WaterSide::LeavingWater
                                          : WaterSide::None;
    tab.cooling = {box("txtEDB"),    box("txtEWB"), box("txtLDB"), box("txtLWB"), box("txtTotCap"),
                   box("txtSenCap"), box("txtEWT"), box("txtLWT"), box("txtWFR"), box("txtWPD")};
    // The heating side has no capacity boxes. The two empty entries hold the places of TotCap and
    // SenCap; without them txtHEWT would land in TotCap and the boxes after it would shift as
    // well.
    tab.heating = {box("txtHEDB"), box("txtHEWB"), box("txtHLDB"), box("txtHLWB"), {}, {},
                   box("txtHEWT"), box("txtHLWT"), box("txtHWFR"), box("txtHWPD")};
    tab.captions = Captions();
    return tab;
}

// The boxes the unit-system conversion changes.
void ProjectDefaultsPage::PutBoxes(const DefaultsTab& tab) {
    const auto put = [this](const char* name, const std::string& text) { Box(name)->setText(Q(text)); };
    put("txtTol1", tab.tolerance1);
    put("txtTol2", tab.tolerance2);
    put("txtAFR", tab.airFlow);
    put("txtESP", tab.esp);
    put("txtAlt", tab.altitude);
    const selection::CoilBoxes& c = tab.cooling;
    put("txtEDB", c.EDB);
    put("txtEWB", c.EWB);
    put("txtLDB", c.LDB);
    put("txtLWB", c.LWB);
    put("txtTotCap", c.TotCap);
    put("txtSenCap", c.SenCap);
    put("txtEWT", c.EWT);
    put("txtLWT", c.LWT);
    put("txtWFR", c.WFR);
    put("txtWPD", c.WPD);
    const selection::CoilBoxes& h = tab.heating;
    put("txtHEDB", h.EDB);
    put("txtHEWB", h.EWB);
    put("txtHLDB", h.LDB);
    put("txtHLWB", h.LWB);
    put("txtHEWT", h.EWT);
    put("txtHLWT", h.LWT);
    put("txtHWFR", h.WFR);
    put("txtHWPD", h.WPD);
}

// Carries out the assignments strictly in the order given. Changing a control also runs its event
// handlers, so a later assignment meets the lists as the earlier ones left them. An unknown
// control name throws from Get, with the assignments before it already done.
void ProjectDefaultsPage::Apply(const std::vector<selection::PanelAssignment>& assignments) {
    using Kind = selection::PanelAssignment::Kind;
    for (const selection::PanelAssignment& a : assignments) {
        const char* name = a.control.c_str();
        switch (a.kind) {
        case Kind::Text:
            Box(name)->setText(Q(a.text));
            break;
        case Kind::Value:
            ShowText(Combo(name), Q(a.text));
            break;
        case Kind::Entry:
            // An entry past the end of the list is skipped: with three items, entry 2 shows the
            // last one and entry 3 leaves the combo unchanged.
            if (a.entry < Combo(name)->count()) {
                ShowText(Combo(name), Combo(name)->itemText(a.entry));
            }
            break;
        // The assignment carries a range code, not the item's full text, so each item is reduced
        // to its code before comparing. The first match is chosen; without a match the combo keeps
        // its current range.
        case Kind::RangeCode:
            for (int i = 0; i < Combo(name)->count(); ++i) {
                if (selection::RangeCode(Combo(name)->itemText(i).toStdString()) == a.text) {
                    Combo(name)->setCurrentIndex(i);
                    break;
                }
            }
            break;
        case Kind::Check:
            Get<QCheckBox>(name)->setChecked(a.on);
            break;
        // Only switches a button on; a.on is not consulted for this kind.
        case Kind::Option:
            Get<QRadioButton>(name)->setChecked(true);
            break;
        }
    }
}

// Rows whose series is null are left out. The query asks for no order, so the list follows the
// order in which the database returns the rows.
void ProjectDefaultsPage::FillSeriesList() {
    db::Connection product;
    db::OpenConnection(product, selection::ProductDatabasePath(state_.ProgramFolder));
    db::Recordset rows;
    db::OpenRecordset(rows, product, "SELECT * From tblseries ");
    ItemList series;
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (!rows.Field("series").IsNull()) {
            series.push_back(rows.Field("series").AsText());
        }
    }
    FillCombo(ui_.cboSeries, series, -1);
}

void ProjectDefaultsPage::FillDefaultCombos() {
    // An empty cboUnit marks lists that were not filled yet. A later call skips the filling, so
    // choices made meanwhile survive, except the speed, which goes back to its medium entry every
    // time.
    if (Combo("cboUnit")->count() == 0) {
        const std::pair<const char*, const ItemList*> lists[] = {
            {"cboUnit", &kUnitSystemItems},      {"cboAFR", &kAirFlowUnitItems},
            {"cboAlt", &kAltitudeUnitItems},     {"cboESP", &kEspUnitItems},
            {"cboEAT", &kTemperatureUnitItems},  {"cboLAT", &kTemperatureUnitItems},
            {"cboEWT", &kTemperatureUnitItems},  {"cboLWT", &kTemperatureUnitItems},
            {"cboTotCap", &kTotalCapacityItems}, {"cboSenCap", &kSensibleCapacityItems},
            {"cboWFR", &kWaterFlowUnitItems},    {"cboWPD", &kPressureDropUnitItems},
            {"cboSpeed", &kSpeedItems},          {"cboUnitType", &kUnitTypeItems},
            {"cboInlet", &kInletItems},          {"cboHand", &kHandItems},
        };
        for (const auto& [combo, items] : lists) {
            FillCombo(Combo(combo), *items, -1);
        }
        // The optional is dereferenced untested, so DefaultsRangeItems must keep a list for this
        // series. LoadRange, which takes any series, tests it first.
        FillCombo(Combo("cboRange"), *DefaultsRangeItems("QBRA"), -1);
        FillCombo(Combo("cboCoil"), DefaultsCoilTypeItems(""), -1);
        FillCombo(Combo("cboPS"), DefaultsPowerSupplyItems("", state_.RegionCode), 0);
    }
    Combo("cboSpeed")->setCurrentIndex(kMediumSpeed);
}

void ProjectDefaultsPage::LoadRange(const std::string& series) {
    // A series without a range list leaves the combo with the ranges and the choice it had.
    if (const std::optional<ItemList> ranges = DefaultsRangeItems(series)) {
        FillCombo(Combo("cboRange"), *ranges, 0);
    }
}

void ProjectDefaultsPage::LoadCoilType(const std::string& ser) {
    FillCombo(Combo("cboCoil"), DefaultsCoilTypeItems(ser), 0);
}

void ProjectDefaultsPage::LoadPowerSupplyList(const std::string& series) {
    FillCombo(Combo("cboPS"), DefaultsPowerSupplyItems(series, state_.RegionCode), 0);
}

void ProjectDefaultsPage::LoadDefaultsPage() {
    // Has to be a named object: it keeps showingDefaults_ raised until the function ends, through
    // the early return too, so that supply changes made by Apply are not taken for the engineer's
    // choice. A depth, not a flag, lets such scopes nest.
    const ShowingDefaults showing(showingDefaults_);
    const engine::RecordRead<engine::DefaultsRecord> read = engine::ReadDefaultsRecord(Files());
    // Damage is reported but does not stop the load: the record delivered along with it is used
    // below.
    if (!read.damage.empty()) {
        Show(read.damage, selection::NoticeIcon::Information);
    }
    record_ = read.record;
    // Taken while record_ is still exactly as read. Later steps may replace its range or clear
    // flags, and a form taken after them would make Set see a change in the file that nobody made.
    shownBase_ = selection::StoredForm(record_);
    if (!HasStoredDefaults(record_)) {
        Combo("cboUnit")->setCurrentIndex(kInternational);
        FillSeriesList();
        Apply(InitialDefaultsAssignments());
        return;
    }
    Apply(StoredDefaultsAssignments(record_));
}

void ProjectDefaultsPage::ShowSeriesDefaults(const std::string& series) {
    // For these four series the record is read again, which discards changes made to record_ in
    // memory. For another series the record in memory is used as it stands.
    if (series == "QBRA" || series == "QDRU" || series == "ZOLT" || series == "KRVE") {
        record_ = engine::ReadDefaultsRecord(Files()).record;
    }
    // Built before the range below may be replaced, so the assignments still follow the record's
    // stored range.
    const std::vector<selection::PanelAssignment> assignments = SeriesDefaultsAssignments(record_);
    if (assignments.empty()) {
        return;
    }
    // The options of the stored flags are read by the record's range. A stored range that the series' list
    // offers stays (the page then chooses it by its code); another takes the range now shown.
    const QString storedRange = Q(engine::TextAsShown(record_.range));
    bool offered = false;
    // An empty stored range ends the loop before its first pass and counts as not offered.
    // Otherwise the first two characters of each item are compared with it, so a stored text of
    // any other length finds no match.
    for (int i = 0; i < Combo("cboRange")->count() && !storedRange.isEmpty(); ++i) {
        offered = offered || Combo("cboRange")->itemText(i).left(2) == storedRange;
    }
    if (!offered) {
        record_.range = selection::RangeCode(Combo("cboRange")->currentText().toStdString());
    }
    Apply(assignments);
}

// With selectDefaults false the record's flags are not put on the lists. TabSwitched asks for that
// because it reads the record again first and then calls SelectDefaultsOnLists itself.
void ProjectDefaultsPage::ReloadOptionLists(bool selectDefaults) {
    const std::string range = selection::RangeCode(Combo("cboRange")->currentText().toStdString());
    const int hz = selection::SupplyFrequencyHz(Combo("cboPS")->currentText().toStdString());
    const std::string series = SeriesText();
    // The lists follow this window's own Add or Edit, not one another window holds
    // (session/EditModeHolder.h).
    const std::string ownMode = HoldsEditMode(state_, &window_) ? state_.EditMode : std::string();
    const selection::OptionListContext context{state_.ProgramFolder, state_.RegionCode, ownMode};
    // The loaders work on local lists, and the widgets change only at the Show calls, once both
    // lists are complete.
    selection::CheckList options = ui_.lstOption->Content();
    selection::CheckList sqs = ui_.lstSQ->Content();
    selection::LoadOptionList(options, range, hz, series, context);
    selection::LoadSQList(sqs, range, hz, series, context);
    ui_.lstOption->Show(options);
    ui_.lstSQ->Show(sqs);
    if (selectDefaults) {
        SelectDefaultsOnLists();
    }
}

// The defaults' ticks on the lists as the supply shown allows them (PutDefaultsOnLists): on a supply this
// region does not offer, the items as stored on lists locked against ticks.
std::vector<std::string> ProjectDefaultsPage::SelectDefaultsOnLists() {
    selection::CheckList options = ui_.lstOption->Content();
    selection::CheckList sqs = ui_.lstSQ->Content();
    // record_ is handed over to be changed: flags whose items the lists lack are cleared in it.
    // The file is passed as a function, so it is read only if PutDefaultsOnLists calls for it.
    const std::vector<std::string> dropped = PutDefaultsOnLists(
        options, sqs, record_, [this] { return engine::ReadDefaultsRecord(Files()).record; },
        state_.RegionCode, SupplyShownOffered());
    ui_.lstOption->Show(options);
    ui_.lstSQ->Show(sqs);
    return dropped;
}

bool ProjectDefaultsPage::SupplyShownOffered() const {
    return SupplyOffered(SeriesText(), state_.RegionCode, Combo("cboPS")->currentText().toStdString());
}

void ProjectDefaultsPage::LockUnitCombos(bool lock) {
    // The unit system and the eleven unit combos that Captions reads. Disabling stops the user
    // only; code can still change them, so loading the defaults works while they are locked.
    for (const char* combo : {"cboUnit", "cboAFR", "cboAlt", "cboESP", "cboEWT", "cboLWT", "cboEAT", "cboLAT",
                              "cboWFR", "cboWPD", "cboTotCap", "cboSenCap"}) {
        Combo(combo)->setEnabled(!lock);
    }
}

void ProjectDefaultsPage::SetTemperatureUnit(const QString& unit) {
    // A copy of its own, so the text stays the same for all four combos even if the caller's
    // string changes while they are being set.
    const QString trimmed = unit.trimmed();
    for (const char* combo : {"cboEAT", "cboLAT", "cboEWT", "cboLWT"}) {
        ShowText(Combo(combo), trimmed);
    }
}

const selection::SeriesLimits& ProjectDefaultsPage::LimitRows(const std::string& series) {
    // A blank series stands for QBRA in the comparison, while the loader gets the series as
    // passed. The rows are reused for a blank series only because the loaded result then carries
    // the name QBRA. One series is kept at a time, so asking for another invalidates the reference
    // returned earlier.
    const std::string wanted = rt::Trim(series).empty() ? std::string("QBRA") : series;
    if (!limitRows_ || limitRows_->series != wanted) {
        db::Connection product;
        db::OpenConnection(product, selection::ProductDatabasePath(state_.ProgramFolder));
        limitRows_ = selection::LoadSeriesLimits(product, series);
    }
    return *limitRows_;
}

// The limits depend on the unit captions, the entering dry bulb and the altitude as well as on the
// series, so they must be worked out again when one of these changes. Command2_Click checks the
// tab against the limits_ left here.
void ProjectDefaultsPage::LoadLimits(const std::string& series) {
    const LoadedDefaultsLimits loaded =
        LoadDefaultsLimits(LimitRows(series), Conversion(), Captions(), Box("txtEDB")->text().toStdString(),
                           Box("txtAlt")->text().toStdString());
    limits_ = loaded.limits;
    // A series that lacks limit codes is told once, not at every reload.
    if (!loaded.missing.text.empty() && loaded.missing.text != lastMissingLimits_) {
        lastMissingLimits_ = loaded.missing.text;
        Show(loaded.missing.text, loaded.missing.icon);
    }
}

// The switch between the project details and the defaults tab, given the tab shown before.
void ProjectDefaultsPage::TabSwitched(int previousTab) {
    // Only coming from the details, tab 0, reloads the page. The order matters: the defaults put
    // series, range and supply into the controls, and the lists and limits are then derived from
    // those.
    if (previousTab == 0) {
        Combo("cboUnit")->setCurrentIndex(kInternational);
        LoadDefaultsPage();
        ReloadOptionLists(false);
        LoadLimits(SeriesText());
        // Loading can leave record_ altered, since ShowSeriesDefaults may replace its range, so
        // the ticks are taken from a fresh read of the file.
        record_ = engine::ReadDefaultsRecord(Files()).record;
        SelectDefaultsOnLists();
        LockUnitCombos(ProjectHoldsUnits(Files()));
        if (!SupplyShownOffered()) {
            Show(UnofferedSupplyMessage(Combo("cboPS")->currentText().toStdString()),
                 selection::NoticeIcon::Information);
        }
    }
    // Only an empty tolerance gets the 20. A typed 0 stays, unlike in the pressure drop box below.
    for (const char* tolerance : {"txtTol1", "txtTol2"}) {
        if (Box(tolerance)->text().trimmed().isEmpty()) {
            Box(tolerance)->setText(QStringLiteral("20"));
        }
    }
    if (rt::Val(Box("txtAlt")->text().toStdString()) == 0) {
        Box("txtAlt")->setText(QStringLiteral("0"));
    }
    // Runs after the load, so the unit shown is the one that belongs to the defaults: a drop that
    // reads as 0 becomes 60 in kPa and 20 in another unit. A 0 typed here therefore does not
    // outlast the next tab switch.
    if (rt::Val(Box("txtWPD")->text().toStdString()) == 0) {
        Box("txtWPD")->setText(Combo("cboWPD")->currentText().trimmed() == QLatin1String("kPa")
                                   ? QStringLiteral("60")
                                   : QStringLiteral("20"));
    }
    ui_.lstSQ->update();
}

} // namespace selvane::project

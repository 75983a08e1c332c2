// The events of the project defaults tab. Each runs when the engineer changes its control and when the
// window's own code does (Qt's change signals fire on changes made by code and not when the value stays).
#include "platform/desktop/EventGuard.h"
#include "platform/desktop/NumericKeyDown.h"
#include "platform/runtime/Text.h"
#include "project/defaults/DefaultsConversion.h"
#include "project/defaults/DefaultsSupply.h"
#include "project/window/ComboText.h"
#include "project/window/ProjectDefaultsPage.h"
#include "selection/panel/ChoiceLists.h"
#include "session/AppState.h"
#include "ui_frmProject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

namespace selvane::project {

namespace {

constexpr int kHeatingTab = 1;
constexpr int kCeMarkIndex = 3;

// The border of a basis box: the active title bar's colour for the chosen basis, light green for the others.
void SetBorder(QLineEdit* box, bool chosen) {
    const QColor colour =
        chosen ? box->palette().color(QPalette::Active, QPalette::Highlight) : QColor(128, 255, 128);
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(colour.name()));
}

// The numeric boxes that take the point.
constexpr const char* kNumericBoxes[] = {"txtAFR",  "txtAlt",    "txtESP",    "txtEDB",  "txtEWB",  "txtLDB",
                                         "txtLWB",  "txtTotCap", "txtSenCap", "txtEWT",  "txtWFR",  "txtLWT",
                                         "txtWPD",  "txtHEDB",   "txtHEWB",   "txtHLDB", "txtHLWB", "txtHEWT",
                                         "txtHWFR", "txtHLWT",   "txtHWPD"};
// The tolerances, whole percents in the defaults record: they take no point, so that none is rounded away.
constexpr const char* kWholeNumberBoxes[] = {"txtTol1", "txtTol2"};

// The heating unit captions and the cooling unit lists whose units they show.
constexpr std::pair<const char*, const char*> kHeatingCaptionTwins[] = {
    {"cboHEAT", "cboEAT"}, {"cboHLAT", "cboLAT"}, {"cboHEWT", "cboEWT"},
    {"cboHLWT", "cboLWT"}, {"cboHWFR", "cboWFR"}, {"cboHWPD", "cboWPD"}};

// The boxes whose tip shows their limits when they get the focus.
constexpr std::pair<const char*, LimitsTipBox> kTipBoxes[] = {
    {"txtAlt", LimitsTipBox::Altitude},      {"txtEDB", LimitsTipBox::DryBulb},
    {"txtESP", LimitsTipBox::Esp},           {"txtEWB", LimitsTipBox::WetBulb},
    {"txtEWT", LimitsTipBox::EnteringWater}, {"txtLWT", LimitsTipBox::LeavingWater}};

} // namespace

void ProjectDefaultsPage::OnChange(QComboBox* combo, void (ProjectDefaultsPage::*handler)()) {
    connect(combo, &QComboBox::currentTextChanged, this,
            [this, handler] { desktop::GuardEvent(&window_, [this, handler] { (this->*handler)(); }); });
}

void ProjectDefaultsPage::Connect() {
    OnChange(Combo("cboSeries"), &ProjectDefaultsPage::cboSeries_Change);
    OnChange(Combo("cboRange"), &ProjectDefaultsPage::cboRange_Change);
    OnChange(Combo("cboPS"), &ProjectDefaultsPage::cboPS_Change);
    OnChange(Combo("cboUnitType"), &ProjectDefaultsPage::cboUnitType_Change);
    OnChange(Combo("cboCoil"), &ProjectDefaultsPage::cboCoil_Change);
    OnChange(Combo("cboUnit"), &ProjectDefaultsPage::cboUnit_Click);
    // The unit lists of altitude, ESP and pressure drop reload the limits; the temperature lists give each
    // other their unit first, the capacity lists give each other theirs.
    for (const char* combo : {"cboAlt", "cboESP", "cboWPD"}) {
        OnChange(Combo(combo), &ProjectDefaultsPage::Limits_Click);
    }
    for (const char* combo : {"cboEAT", "cboLAT", "cboEWT", "cboLWT"}) {
        QComboBox* temperature = Combo(combo);
        connect(temperature, &QComboBox::currentTextChanged, this, [this, temperature](const QString& text) {
            desktop::GuardEvent(&window_, [this, temperature, &text] {
                SetTemperatureUnit(text);
                if (temperature == Combo("cboEAT")) {
                    Limits_Click();
                }
            });
        });
    }
    const auto mirror = [this](QComboBox* from, QComboBox* to) {
        connect(from, &QComboBox::currentTextChanged, this, [this, to](const QString& text) {
            desktop::GuardEvent(&window_, [to, &text] { ShowText(to, text); });
        });
    };
    mirror(Combo("cboTotCap"), Combo("cboSenCap"));
    mirror(Combo("cboSenCap"), Combo("cboTotCap"));

    connect(Get<QCheckBox>("chkCoilChange"), &QCheckBox::toggled, this,
            [this] { desktop::GuardEvent(&window_, [this] { chkCoilChange_Click(); }); });
    for (const char* button : {"optAFR", "optTotal", "optSensible"}) {
        QRadioButton* basis = Get<QRadioButton>(button);
        connect(basis, &QRadioButton::toggled, this, [this, basis](bool chosen) {
            if (chosen) {
                desktop::GuardEvent(&window_, [this, basis] { Basis_Click(basis); });
            }
        });
    }
    for (const char* button : {"optWFR", "optLWT"}) {
        QRadioButton* side = Get<QRadioButton>(button);
        connect(side, &QRadioButton::toggled, this, [this, side](bool chosen) {
            if (chosen) {
                desktop::GuardEvent(&window_, [this, side] { WaterSide_Click(side); });
            }
        });
    }
    // Each heating box holds its number in the unit of its cooling twin's list (the conversion and Set read
    // it so): its caption shows that unit whenever the list changes, on either coil tab. Holding one unit at
    // a time, the caption keeps the room of the whole list, so that each of its units shows whole.
    for (const auto& [heating, cooling] : kHeatingCaptionTwins) {
        QComboBox* caption = Combo(heating);
        QComboBox* list = Combo(cooling);
        connect(list, &QComboBox::currentTextChanged, this, [caption, list](const QString& unit) {
            caption->clear();
            caption->addItem(unit);
            caption->setMinimumWidth(std::min(list->sizeHint().width(), caption->maximumWidth()));
        });
    }
    connect(Get<QToolButton>("Command2"), &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(&window_, [this] { Command2_Click(); }); });
    connect(Get<QToolButton>("Command1"), &QToolButton::clicked, this,
            [this] { desktop::GuardEvent(&window_, [this] { Command1_Click(); }); });

    for (const char* box : kNumericBoxes) {
        desktop::InstallNumericKeyFilter(Box(box), true);
    }
    for (const char* box : kWholeNumberBoxes) {
        desktop::InstallNumericKeyFilter(Box(box), false);
    }
    for (const auto& [box, tip] : kTipBoxes) {
        Box(box)->installEventFilter(this);
    }
}

bool ProjectDefaultsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        for (const auto& [box, tip] : kTipBoxes) {
            if (watched == Box(box)) {
                Box(box)->setToolTip(QString::fromStdString(DefaultsLimitsTip(tip, limits_, Captions())));
            }
        }
    } else if (event->type() == QEvent::FocusOut && watched == Box("txtEDB")) {
        desktop::GuardEvent(&window_, [this] {
            limits_.wetBulb =
                DefaultsWetBulbBand(Conversion(), Captions(), Box("txtEDB")->text().toStdString(),
                                    Box("txtAlt")->text().toStdString());
        });
    }
    return QObject::eventFilter(watched, event);
}

void ProjectDefaultsPage::cboSeries_Change() {
    const ShowingDefaults showing(showingDefaults_); // the series' stored defaults are shown anew
    const std::string series = rt::Trim(SeriesText());
    if (!series.empty()) {
        LoadPowerSupplyList(series);
    }
    const std::string stored = engine::TextAsShown(record_.series);
    if ((stored == "QBRA" || stored == "QDRU" || stored == "KRVE") && stored != series) {
        // Putting the stored series back runs this change once more, for the stored series.
        if (restoringSeries_) {
            return;
        }
        Show("Sorry!You cannot change series", selection::NoticeIcon::None);
        restoringSeries_ = true;
        const struct Restored {
            bool& flag;
            ~Restored() { flag = false; }
        } restored{restoringSeries_};
        ShowText(Combo("cboSeries"), QString::fromStdString(stored));
        return;
    }
    LoadRange(SeriesText());
    LoadCoilType(SeriesText());
    ReloadOptionLists(false);
    ShowSeriesDefaults(SeriesText());
    LoadLimits(SeriesText());
    SelectDefaultsOnLists();
    if (series == "QDRU") {
        if (QListWidgetItem* ceMark = ui_.lstOption->item(kCeMarkIndex)) {
            ceMark->setCheckState(Qt::Checked);
        }
    }
}

void ProjectDefaultsPage::cboRange_Change() {
    if (Combo("cboPS")->currentText().trimmed().isEmpty()) {
        return;
    }
    ReloadOptionLists(true);
    if (selection::RangeCode(Combo("cboRange")->currentText().toStdString()) != "CB") {
        Box("txtESP")->setText(QStringLiteral("0"));
    }
}

// Another supply chosen for defaults on one the region does not offer: the defaults' items that its lists
// lack are named, and go.
void ProjectDefaultsPage::cboPS_Change() {
    const QString supply = Combo("cboPS")->currentText();
    const bool leavesUnofferedSupply = unofferedSupplyShown_ && showingDefaults_ == 0;
    unofferedSupplyShown_ = !SupplyShownOffered();
    if (supply.isEmpty()) {
        return;
    }
    ReloadOptionLists(false);
    const std::vector<std::string> dropped = SelectDefaultsOnLists();
    if (leavesUnofferedSupply && !unofferedSupplyShown_ && !dropped.empty()) {
        Show(DroppedDefaultsMessage(supply.toStdString(), dropped), selection::NoticeIcon::Information);
    }
}

void ProjectDefaultsPage::SetHeatingTab(bool enabled) {
    Get<QTabWidget>("SSTab1")->setTabEnabled(kHeatingTab, enabled);
}

void ProjectDefaultsPage::cboUnitType_Change() {
    QComboBox* coil = Combo("cboCoil");
    QCheckBox* changeOver = Get<QCheckBox>("chkCoilChange");
    coil->setEnabled(true);
    if (Combo("cboUnitType")->currentText().trimmed() == QLatin1String("Standard")) {
        changeOver->setEnabled(true);
    } else {
        coil->setCurrentIndex(0);
        changeOver->setChecked(false);
        changeOver->setEnabled(false);
    }
    SetHeatingTab(false);
}

// The change-over box is set before the heating tab's final state, so that its own event cannot undo it.
void ProjectDefaultsPage::cboCoil_Change() {
    QCheckBox* changeOver = Get<QCheckBox>("chkCoilChange");
    if (Combo("cboCoil")->currentIndex() == 1) {
        changeOver->setChecked(false);
        changeOver->setEnabled(false);
        SetHeatingTab(true);
    } else {
        changeOver->setEnabled(true);
        SetHeatingTab(false);
    }
}

void ProjectDefaultsPage::chkCoilChange_Click() {
    SetHeatingTab(Get<QCheckBox>("chkCoilChange")->isChecked());
}

// optAFR lies in another frame than optTotal and optSensible: each switches the other two off.
void ProjectDefaultsPage::Basis_Click(QWidget* chosen) {
    const std::pair<const char*, const char*> bases[] = {
        {"optAFR", "txtAFR"}, {"optTotal", "txtTotCap"}, {"optSensible", "txtSenCap"}};
    for (const auto& [button, box] : bases) {
        auto* option = Get<QRadioButton>(button);
        SetBorder(Box(box), option == chosen);
        if (option != chosen) {
            option->setChecked(false);
        }
    }
}

void ProjectDefaultsPage::WaterSide_Click(QWidget* chosen) {
    SetBorder(Box("txtWFR"), chosen == Get<QRadioButton>("optWFR"));
    SetBorder(Box("txtLWT"), chosen == Get<QRadioButton>("optLWT"));
}

void ProjectDefaultsPage::cboUnit_Click() {
    DefaultsTab tab = Gather();
    const std::optional<SystemCaptions> system = ConvertUnitSystem(tab, Conversion(), heatingOrigin_);
    PutBoxes(tab);
    if (system) {
        const auto set = [this](const char* combo, const std::string& caption) {
            QComboBox* box = Combo(combo);
            box->setCurrentIndex(box->findText(QString::fromStdString(caption), Qt::MatchExactly));
        };
        set("cboAFR", system->airFlow);
        set("cboAlt", system->altitude);
        set("cboESP", system->esp);
        set("cboUnit", rt::Trim(tab.unitSystem));
        for (const char* temperature : {"cboEAT", "cboLAT"}) {
            set(temperature, system->temperature);
        }
        set("cboTotCap", system->capacity);
        set("cboSenCap", system->capacity);
        for (const char* temperature : {"cboEWT", "cboLWT"}) {
            set(temperature, system->temperature);
        }
        set("cboWFR", system->waterFlow);
        set("cboWPD", system->pressureDrop);
        set("cboAlt", system->altitude);
    }
    LoadLimits(SeriesText());
}

void ProjectDefaultsPage::Limits_Click() {
    LoadLimits(SeriesText());
}

} // namespace selvane::project

// The design-condition boxes of the unit windows: changes, limits tips, the wet-bulb band and the candidate
// grid that an older input leaves behind.
#include "selection/unitwindow/frmFCUSelect.h"

#include "selection/panel/BoxNumber.h"
#include "selection/unitwindow/ChoiceBox.h"
#include "selection/unitwindow/ControlEvents.h"
#include "session/AppState.h"
#include "ui_frmFCUSelect.h"

#include <QLineEdit>

#include <vector>

namespace selvane::selection {

namespace {

constexpr double kWetBulbFollowsAltitudeAbove = 16; // a dry bulb of 16 or less waits for the dry bulb box

double NumberIn(const QLineEdit* box) {
    return BoxNumber(box->text().toStdString());
}

} // namespace

bool frmFCUSelect::Editing() const {
    return editMode_ == "Add" || editMode_ == "Edit";
}

// Candidates listed, or a unit picked, on the inputs before the change go at once.
void frmFCUSelect::MarkInputsChanged() {
    inputsChanged_ = true;
    DropCandidates();
}

void frmFCUSelect::DropCandidates() {
    if (gridRows_ != GridRows::Other) {
        ClearModelGrid();
    }
}

// The mark stays set through Execute until a pick or Update, so candidates listed after a change are cleared
// too when a box is left before the pick.
void frmFCUSelect::ClearGridIfInputsChanged() {
    if (inputsChanged_) {
        ClearModelGrid();
    }
}

// The band of the dry bulb and altitude the boxes show, whatever unit or defaults the window showed when its
// events last computed one: Execute checks the wet bulb against it.
void frmFCUSelect::TakeWetBulbBandShown() {
    const PanelSnapshot panel = Snapshot();
    limits_.ewbt = WetBulbBandOfBoxes(conversions_, panel.captions, panel.cooling.EDB, panel.altitude);
}

void frmFCUSelect::RecomputeWetBulbBand() {
    const PanelSnapshot panel = Snapshot();
    if (const auto band =
            WetBulbBandOfEvent(conversions_, panel.captions, panel.cooling.EDB, panel.altitude)) {
        limits_.ewbt = band;
    }
}

void frmFCUSelect::ShowLimitsTip(QLineEdit* box, TipBox tip) {
    if (const auto text = LimitsTipFor(tip, limits_, Snapshot())) {
        box->setToolTip(QString::fromStdString(*text));
    }
}

void frmFCUSelect::ConnectInputEvents() {
    // Every design condition and tolerance is stored with the unit or bounds its search, whatever the
    // basis and water sides chosen: a change marks the inputs, so that the unit is searched and picked anew.
    std::vector<QLineEdit*> marking{ui_->txtAFR,  ui_->txtEWB,    ui_->txtESP,    ui_->txtEWT,  ui_->txtLWT,
                                    ui_->txtWFR,  ui_->txtTotCap, ui_->txtSenCap, ui_->txtLDB,  ui_->txtLWB,
                                    ui_->txtWPD,  ui_->txtTol1,   ui_->txtTol2,   ui_->txtHEDB, ui_->txtHEWB,
                                    ui_->txtHLDB, ui_->txtHLWB,   ui_->txtHEWT,   ui_->txtHLWT, ui_->txtHWPD};
    if (variant_.heatingWaterFlowEvents) {
        marking.push_back(ui_->txtHWFR);
    }
    for (QLineEdit* box : marking) {
        events_->OnChange(box, [this] {
            if (Editing()) {
                MarkInputsChanged();
            }
        });
    }

    events_->OnChange(ui_->txtAlt, [this] {
        if (!Editing()) {
            return;
        }
        MarkInputsChanged();
        if (NumberIn(ui_->txtEDB) > kWetBulbFollowsAltitudeAbove) {
            RecomputeWetBulbBand();
        }
    });
    events_->OnChange(ui_->txtEDB, [this] {
        if (!Editing()) {
            return;
        }
        if (!variant_.dryBulbChangeRecomputesWetBulb) {
            MarkInputsChanged();
            return;
        }
        if (NumberIn(ui_->txtEDB) == 0) {
            return;
        }
        RecomputeWetBulbBand();
        MarkInputsChanged();
        ClearModelGrid();
        RecomputeWetBulbBand();
        ClearGridIfInputsChanged();
    });

    // The limits tips.
    const auto tip = [this](QLineEdit* box, TipBox shown) {
        events_->OnGotFocus(box, [this, box, shown] { ShowLimitsTip(box, shown); });
    };
    tip(ui_->txtAFR, TipBox::AirFlow);
    tip(ui_->txtAlt, TipBox::Altitude);
    tip(ui_->txtEDB, TipBox::DryBulb);
    events_->OnGotFocus(ui_->txtEWB, [this] {
        RecomputeWetBulbBand();
        ShowLimitsTip(ui_->txtEWB, TipBox::WetBulb);
    });
    tip(ui_->txtESP, TipBox::Esp);
    tip(ui_->txtEWT, TipBox::EnteringWater);
    tip(ui_->txtLWT, TipBox::LeavingWater);
    tip(ui_->txtWFR, TipBox::WaterFlow);
    tip(ui_->txtWPD, TipBox::PressureDrop);
    tip(ui_->txtHEDB, TipBox::HeatingDryBulb);
    if (variant_.heatingWaterFlowEvents) {
        tip(ui_->txtHWFR, TipBox::HeatingWaterFlow);
    }

    // Leaving a box clears candidates that older inputs produced.
    for (QLineEdit* box : {ui_->txtAFR, ui_->txtAlt, ui_->txtEWB, ui_->txtESP, ui_->txtEWT, ui_->txtLWT,
                           ui_->txtWFR, ui_->txtTotCap, ui_->txtSenCap}) {
        events_->OnLostFocus(box, [this] { ClearGridIfInputsChanged(); });
    }
    if (variant_.heatingWaterFlowEvents) {
        events_->OnLostFocus(ui_->txtHWFR, [this] { ClearGridIfInputsChanged(); });
    }
    events_->OnLostFocus(ui_->txtEDB, [this] {
        RecomputeWetBulbBand();
        ClearGridIfInputsChanged();
    });

    if (variant_.refusesKrveEsp) {
        events_->OnValidate(ui_->txtESP, [this] {
            if (NumberIn(ui_->txtESP) != 0 && ui_->cboSeries->Value() == QStringLiteral("KRVE")) {
                Inform(tr("ESP for KRVE series should be 0"), tr("Message"));
                ui_->txtESP->setText(QStringLiteral("0"));
            }
        });
    }
}

} // namespace selvane::selection

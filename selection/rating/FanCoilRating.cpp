#include "selection/rating/FanCoilRating.h"

#include "engine/coil/CoilEntry.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/RatingSteps.h"
#include "selection/rating/SpeedResult.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

namespace selvane::selection {

namespace {

constexpr double kDuctedHeatingMaxWpdFt = 60; // ft of water: the ducted hot-water coil's fixed limit

struct SizeCircuits {
    std::initializer_list<const char*> sizes;
    double circuits;
};

// Circuits of a coil by its size code; 0 (no circuits, which the coil calculation refuses) for a size
// that the table does not name.
double CircuitsBySize(const std::string& size, std::initializer_list<SizeCircuits> table) {
    for (const SizeCircuits& entry : table) {
        for (const char* code : entry.sizes) {
            if (size == code)
                return entry.circuits;
        }
    }
    return 0;
}

double CircuitsOfRows(const CoilGeometry& geometry, int rows) {
    return rows == 3 ? geometry.circuits3Row : rows == 4 ? geometry.circuits4Row : 0;
}

class FanCoilRating {
public:
    FanCoilRating(RatingContext& rating, bool ducted, FanCoilWindowOptions window)
        : r_(rating), unit_(rating.unit), ducted_(ducted), window_(window) {}

    void Run() {
        unit_.FanPowerHigh = 0;
        unit_.Fan.kW = 0;
        const std::array cooling{&unit_.CoolHigh, &unit_.CoolMedium, &unit_.CoolLow};
        const std::array heating{&unit_.HeatHigh, &unit_.HeatMedium, &unit_.HeatLow};
        for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
            RateSpeedGuarded(r_, RatingPass::Cooling, kRatingSpeeds[i], *cooling[i],
                             [&] { Cooling(i, *cooling[i]); });
        if (unit_.Change) {
            for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
                RateSpeedGuarded(r_, RatingPass::ChangeOver, kRatingSpeeds[i], *heating[i],
                                 [&] { ChangeOver(i, *cooling[i], *heating[i]); });
        }
        StoreMotorAndSound(r_, r_.EspPa(), "");
        if (Trim(unit_.CoilType) == "HC" && (r_.StandardDesign() || !window_.heatingCoilStandardOnly)) {
            for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
                RateSpeedGuarded(r_, RatingPass::HeatingCoil, kRatingSpeeds[i], *heating[i],
                                 [&] { HeatingCoil(kRatingSpeeds[i], *heating[i]); });
        }
    }

private:
    static std::string Trim(std::string_view text) { return rt::Trim(text); }

    bool CoolingOnly() const { return Trim(unit_.CoilType) == "CC"; }
    bool AluminumFilter() const { return r_.conditions.filterMedia == "Aluminum"; }

    engine::CoilInput StartInput(FanSpeed speed) const {
        engine::CoilInput in = BaseCoilInput(r_, speed);
        if (ducted_ && AluminumFilter())
            in.AccountFilter = true;
        return in;
    }

    // Reads the coil face of the series and size from fcudc or fcustandard; fails the speed without one.
    bool ReadGeometry(engine::CoilInput& in, bool districtCooling, RatingPass pass, FanSpeed speed) {
        face_ = FindCoilGeometry(r_.data.engineering, districtCooling, in.Series, in.Size);
        if (!face_) {
            r_.Fail(pass, speed, 0,
                    std::string("no coil geometry row in ") + (districtCooling ? "fcudc" : "fcustandard") +
                        " for series " + in.Series + ", size " + in.Size);
            return false;
        }
        in.Design = districtCooling ? "DC" : "Standard";
        in.FinHeight = face_->finHeightIn;
        in.FinLength = face_->finLengthIn;
        return true;
    }

    double FanAirFlow(std::string_view series, std::string_view size, int rows, std::string& speed,
                      bool standardMotor, double espPa) {
        return engine::GetFanData(r_.data.fans, series, size, rows, speed, standardMotor, espPa, unit_.range,
                                  r_.notifier)
            .airflow;
    }

    // Runs the calculation and stores its result, or reports the speed as not rated.
    bool Calculate(RatingPass pass, FanSpeed speed, engine::CoilInput& in, engine::CoilResult& out,
                   engine::SpeedPerformance& block) {
        if (!(in.AirFlow > 0)) { // the fan look-up found no air flow at this ESP and said so
            r_.Fail(pass, speed, 0, "no air flow at this ESP. " + std::string(engine::kCheckEspMessage));
            return false;
        }
        out = PreparedCoilResult(in);
        bool ok = true;
        if (pass == RatingPass::Cooling) {
            engine::CalcCoolingCoil(r_.Environment(), in, out, ok);
        } else {
            engine::CalcHeatingCoil(r_.Environment(), in, out, ok);
            out.SenCap = out.TotCap; // a hot-water coil heats the air without changing its moisture
        }
        if (!ok) {
            r_.Fail(pass, speed, out.Error, "");
            return false;
        }
        block = SpeedResultFromCoil(r_.data.conversion, unit_.unit, out);
        return true;
    }

    void Cooling(std::size_t index, engine::SpeedPerformance& block) {
        const FanSpeed speed = kRatingSpeeds[index];
        engine::CoilInput in = StartInput(speed);
        const bool coolingOnly = CoolingOnly();
        in.Rows = unit_.rows;
        if (ducted_) {
            in.FPI = 12;
        } else if (coolingOnly) {
            in.FPI = unit_.rows == 3 ? 12 : 11;
        } else { // the cooling coil of a unit with a heating coil has 3 rows
            in.Rows = 3;
            in.FPI = 11;
        }
        if (!ReadGeometry(in, !r_.StandardDesign(), RatingPass::Cooling, speed))
            return;
        if (!ducted_ && !coolingOnly && window_.heatingUnitCoolingCircuitsBySize)
            in.Circuits = CircuitsBySize(
                in.Size,
                {{{"02", "03"}, 2}, {{"04", "05", "06"}, 3}, {{"07", "08"}, 4}, {{"10", "12", "14"}, 6}});
        else
            in.Circuits = CircuitsOfRows(*face_, unit_.rows);

        const CoilDesignInputs& design = r_.conditions.cooling;
        SetCoilConditions(r_, design, in);
        in.LWT = r_.ToEngine(design.LWT, unit_.unit.Temp, "°F");
        in.WaterRise = in.LWT - in.EWT;
        if (Trim(unit_.CW.totcapopt) == "WFR")
            in.FlowRate = r_.ToEngine(design.waterFlow, unit_.unit.wfr, "USgpm");

        // Fan: the air flow at the speed (at the ESP in range CB, else at 0 Pa) and the High-speed power.
        const bool standardMotor = in.Design != "DC";
        const bool hotWaterRow = !coolingOnly && (r_.StandardDesign() || !window_.heatingCoilStandardOnly);
        const int fanRows = !hotWaterRow ? unit_.rows : ducted_ ? unit_.rows + 1 : 4;
        in.AirFlow = FanAirFlow(unit_.series, unit_.model, fanRows, in.Speed, standardMotor,
                                r_.RangeCB() ? in.ESP : 0);
        std::string high = "High";
        unit_.FanPowerHigh = rt::CSng(engine::GetFanData(r_.data.fans, unit_.series, unit_.model, fanRows,
                                                         high, standardMotor, 0, unit_.range, r_.notifier)
                                          .kW);
        in.StandardMotor = standardMotor;
        if (ducted_ && Trim(unit_.CoilType) != "HC" && !AluminumFilter()) {
            // The ducted unit's fan table at exactly the ESP, when it has that row.
            const engine::FandataRow* row = r_.data.fans.FindFandata(
                in.Series, in.Size, in.Speed, in.Rows, standardMotor ? "STANDARD" : "DC", in.ESP);
            if (row != nullptr)
                in.AirFlow = row->airflowCfm;
        }

        engine::CoilResult out;
        const bool rated = Calculate(RatingPass::Cooling, speed, in, out, block);
        if (unit_.rows == 0)
            unit_.rows = static_cast<std::int16_t>(coolingOnly ? in.Rows : 4);
        if (rated) {
            unit_.Fan.kW = UnitFanPower(r_, in, fanRows, standardMotor);
            cooled_[index] = true;
        }
    }

    // The cooling coil run on hot water at the cooling water flow of the same speed.
    void ChangeOver(std::size_t index, const engine::SpeedPerformance& cooled,
                    engine::SpeedPerformance& block) {
        const FanSpeed speed = kRatingSpeeds[index];
        if (!cooled_[index]) {
            r_.Fail(RatingPass::ChangeOver, speed, 0, "the cooling pass of this speed found no water flow");
            return;
        }
        engine::CoilInput in = StartInput(speed);
        in.Rows = unit_.rows;
        in.FPI = ducted_ || unit_.rows == 3 ? 12 : 11;
        if (!ReadGeometry(in, ducted_ && !r_.StandardDesign(), RatingPass::ChangeOver, speed))
            return;
        in.Circuits = CircuitsOfRows(*face_, unit_.rows);
        const CoilDesignInputs& design = r_.conditions.heating;
        SetCoilConditions(r_, design, in);
        in.LWT = ducted_ ? r_.ToEngine(design.LWT, unit_.unit.Temp, "°F") : 0;
        in.FlowRate = r_.ToEngine(cooled.wfr, unit_.unit.wfr, "USgpm");
        in.StandardMotor = r_.StandardDesign();
        in.AirFlow =
            FanAirFlow(unit_.series, unit_.model, in.Rows, in.Speed, true, r_.RangeCB() ? in.ESP : 0);
        engine::CoilResult out;
        Calculate(RatingPass::ChangeOver, speed, in, out, block);
    }

    // The separate hot-water coil of coil type "HC", with the chilled-water coil's face.
    void HeatingCoil(FanSpeed speed, engine::SpeedPerformance& block) {
        engine::CoilInput in = StartInput(speed);
        in.AirFlow = r_.ToEngine(unit_.AFR, unit_.unit.AFR, "cfm");
        in.Rows = unit_.Change ? unit_.rows : 1;
        in.FPI = ducted_ ? 12 : 11;
        if (ducted_)
            in.Circuits = CircuitsBySize(in.Size, {{{"08", "10", "12", "14"}, 2}, {{"16", "18", "20"}, 3}});
        else if (window_.heatingCoilSingleCircuit)
            in.Circuits = 1;
        else
            in.Circuits = CircuitsBySize(
                in.Size, {{{"02", "03", "04", "05", "06", "07", "08"}, 1}, {{"10", "12", "14"}, 2}});
        if (!face_) {
            r_.Fail(RatingPass::HeatingCoil, speed, 0, "no coil face from the cooling coil's geometry");
            return;
        }
        in.FinHeight = face_->finHeightIn;
        in.FinLength = face_->finLengthIn;

        const CoilDesignInputs& design = r_.conditions.heating;
        SetCoilConditions(r_, design, in);
        if (Trim(unit_.HW.totcapopt) == "WFR")
            in.FlowRate = r_.ToEngine(design.waterFlow, unit_.unit.wfr, "USgpm");
        else
            in.LWT = r_.ToEngine(design.LWT, unit_.unit.Temp, "°F");
        if (ducted_)
            in.MaxWPD = kDuctedHeatingMaxWpdFt;

        const bool standardMotor = r_.StandardDesign();
        in.StandardMotor = standardMotor;
        if (in.Rows == 1) { // the one-row coil sits in a unit of one row more than its chilled-water coil
            const int fanRows = !ducted_ ? 4 : unit_.rows == 3 ? 4 : unit_.rows == 4 ? 5 : 0;
            if (fanRows != 0)
                in.AirFlow = FanAirFlow(in.Series, in.Size, fanRows, in.Speed, standardMotor, in.ESP);
        } else {
            in.AirFlow = FanAirFlow(unit_.series, unit_.model, in.Rows, in.Speed, standardMotor, in.ESP);
        }
        engine::CoilResult out;
        Calculate(RatingPass::HeatingCoil, speed, in, out, block);
    }

    RatingContext& r_;
    engine::UnitRecord& unit_;
    bool ducted_;
    FanCoilWindowOptions window_;
    std::optional<CoilGeometry> face_; // the coil face of the last geometry look-up
    std::array<bool, 3> cooled_{};
};

RatingReport Rate(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                  const RatingConditions& conditions, bool ducted, const FanCoilWindowOptions& window) {
    const RatingDataReads reads(data);
    RatingContext context{data, notifier, unit, conditions, {}};
    FanCoilRating(context, ducted, window).Run();
    return std::move(context.report);
}

} // namespace

FanCoilWindowOptions FanCoilWindowOptions::SingleUnitWindow() {
    return {};
}

FanCoilWindowOptions FanCoilWindowOptions::MultiUnitWindow() {
    return {true, true, true};
}

RatingReport RateFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                         const RatingConditions& conditions, const FanCoilWindowOptions& window) {
    return Rate(data, notifier, unit, conditions, false, window);
}

RatingReport RateDuctedFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions) {
    return Rate(data, notifier, unit, conditions, true, FanCoilWindowOptions::SingleUnitWindow());
}

} // namespace selvane::selection

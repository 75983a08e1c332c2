/*
 * Rates one fan coil unit by running up to three coil passes over the three speeds and writing the
 * results into its unit record. The cooling pass comes first and leaves behind what the others
 * need: the coil face, and for each speed a flag that its water flow is valid. Change-over then
 * reuses that flow on hot water, and the separate hot-water coil reuses the face. Both heating
 * passes end in one shared step that calculates, stores the block or reports the failure. The
 * public functions at the end differ only in the ducted flag and the window options they pass in.
 */
#include "selection/rating/FanCoilRating.h"

#include "engine/coil/CoilEntry.h"
#include "engine/fan/FanData.h"
#include "platform/runtime/Rounding.h"
#include "platform/runtime/Text.h"
#include "selection/options/Series.h"
#include "selection/rating/CoilGeometry.h"
#include "selection/rating/CoilPasses.h"
#include "selection/rating/CoolingPass.h"
#include "selection/rating/RatingSteps.h"
#include "selection/rating/SpeedResult.h"

#include <array>
#include <optional>
#include <utility>

namespace selvane::selection {

namespace {

constexpr double kDuctedHeatingMaxWpdFt = 60; // ft of water: the ducted hot-water coil's fixed limit

// Circuits of the one-row hot-water coil by its size: QBRA 1 up to size 08 and 2 from 10, QDRU 2 up to 14
// and 3 from 16; 0 (no circuits, which the coil calculation refuses) for a size the table does not name.
double HotWaterCoilCircuits(bool ducted, const std::string& size) {
    static constexpr std::array<std::pair<const char*, double>, 10> kQbra{{{"02", 1},
                                                                           {"03", 1},
                                                                           {"04", 1},
                                                                           {"05", 1},
                                                                           {"06", 1},
                                                                           {"07", 1},
                                                                           {"08", 1},
                                                                           {"10", 2},
                                                                           {"12", 2},
                                                                           {"14", 2}}};
    static constexpr std::array<std::pair<const char*, double>, 7> kDucted{
        {{"08", 2}, {"10", 2}, {"12", 2}, {"14", 2}, {"16", 3}, {"18", 3}, {"20", 3}}};
    // Generic because the two tables have different lengths and so different types. The size is
    // compared exactly, without trimming.
    const auto find = [&](const auto& table) {
        for (const auto& [code, circuits] : table) {
            if (size == code)
                return circuits;
        }
        // Has to be a double: both returns of the lambda must deduce the same type, and a plain 0
        // would not compile.
        return 0.0;
    };
    return ducted ? find(kDucted) : find(kQbra);
}

// Gives 0 for row counts other than 3 and 4, since the geometry holds no circuits for them that
// apply here.
double CircuitsOfRows(const CoilGeometry& geometry, int rows) {
    return rows == 3 ? geometry.circuits3Row : rows == 4 ? geometry.circuits4Row : 0;
}

// Holds the state of a single rating. face_ and cooled_ carry results from one pass to the next
// and are not cleared by Run, so each rating needs its own object. The context and the unit record
// are held by reference and must outlive it.
class FanCoilRating {
public:
    // series_ is computed from unit_, so unit_ must stay declared before it: members are
    // initialised in the order of declaration, not of this list.
    FanCoilRating(RatingContext& rating, bool ducted, FanCoilWindowOptions window)
        : r_(rating), unit_(rating.unit), ducted_(ducted), window_(window),
          series_(SeriesFromCode(rt::Trim(unit_.series))) {}

    void Run() {
        // Both powers are written only along the successful path of Cooling. Clearing them first
        // keeps figures of an earlier rating from surviving when no speed gets that far.
        unit_.FanPowerHigh = 0;
        unit_.Fan.kW = 0;
        pass_ = CoilPassOf(series_, CoolingOnly(), r_.StandardDesign(), unit_.rows);
        // Entry i of both arrays belongs to kRatingSpeeds[i], and cooled_ is indexed the same way,
        // so the order of the three must agree.
        const std::array cooling{&unit_.CoolHigh, &unit_.CoolMedium, &unit_.CoolLow};
        const std::array heating{&unit_.HeatHigh, &unit_.HeatMedium, &unit_.HeatLow};
        for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
            RateSpeedGuarded(r_, RatingPass::Cooling, kRatingSpeeds[i], *cooling[i],
                             [&] { Cooling(i, *cooling[i]); });
        // Must follow the whole cooling loop, as each speed takes its water flow from the cooling
        // block of the same speed.
        if (unit_.Change) {
            for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
                RateSpeedGuarded(r_, RatingPass::ChangeOver, kRatingSpeeds[i], *heating[i],
                                 [&] { ChangeOver(i, *cooling[i], *heating[i]); });
        }
        StoreMotorAndSound(r_, r_.EspPa(), "", window_.soundTable);
        // Writes the same heating blocks as the change-over pass. In a unit with both, a speed
        // that rates here replaces its change-over result.
        if (Trim(unit_.CoilType) == "HC") {
            for (std::size_t i = 0; i < kRatingSpeeds.size(); ++i)
                RateSpeedGuarded(r_, RatingPass::HeatingCoil, kRatingSpeeds[i], *heating[i],
                                 [&] { HeatingCoil(kRatingSpeeds[i], *heating[i]); });
        }
    }

private:
    static std::string Trim(std::string_view text) { return rt::Trim(text); }

    bool CoolingOnly() const { return Trim(unit_.CoilType) == "CC"; }

    engine::CoilInput StartInput(FanSpeed speed) const { return BaseCoilInput(r_, speed); }

    // Reads the coil face of the series and size from fcudc or fcustandard; fails the speed without one.
    bool ReadGeometry(engine::CoilInput& in, bool districtCooling, RatingPass pass, FanSpeed speed) {
        // Replaces the shared face_, so after a change-over pass the separate hot-water coil works
        // with the face read here. A failed look-up leaves it empty.
        face_ = FindCoilGeometry(r_.data.engineering, districtCooling, in.Series, in.Size);
        if (!face_) {
            r_.Fail(pass, speed, 0,
                    std::string("No coil row in ") + (districtCooling ? "fcudc" : "fcustandard") + " for " +
                        in.Series + " size " + in.Size);
            return false;
        }
        in.Design = districtCooling ? "DC" : "Standard";
        in.FinHeight = face_->finHeightIn;
        in.FinLength = face_->finLengthIn;
        return true;
    }

    // `speed` is a reference because the look-up may rewrite the text ("Medium" becomes "mid").
    // Callers pass in.Speed, so the coil input carries the rewritten text into the calculation.
    double FanAirFlow(std::string_view series, std::string_view size, int rows, std::string& speed,
                      bool standardMotor, double espPa) {
        return engine::GetFanData(r_.data.fans, series, size, rows, speed, standardMotor, espPa, unit_.range,
                                  r_.notifier)
            .airflow;
    }

    // Runs the heating calculation and stores its result, or reports the speed as not rated.
    void Heat(RatingPass pass, FanSpeed speed, engine::CoilInput& in, engine::SpeedPerformance& block) {
        // Written as a negated comparison so that a NaN is refused as well as zero and negative
        // flows.
        if (!(in.AirFlow > 0)) { // the fan look-up found no air flow at this ESP and said so
            r_.Fail(pass, speed, 0, "No air flow at this ESP. " + std::string(engine::kCheckEspMessage));
            return;
        }
        engine::CoilResult out = PreparedCoilResult(in);
        bool ok = true;
        engine::CalcHeatingCoil(r_.Environment(), in, out, ok);
        out.SenCap = out.TotCap; // a hot-water coil heats the air without changing its moisture
        if (!ok) {
            r_.Fail(pass, speed, out.Error, "");
            return;
        }
        // Assigned only after a successful calculation; the early returns above leave the block
        // untouched.
        block = SpeedResultFromCoil(r_.data.conversion, unit_.unit, out);
    }

    // The coil of the pass the unit's rows stand for (the pass of the candidate picked), calculated as the
    // search calculated it, with the fan power at High speed and at the unit's own speed.
    void Cooling(std::size_t index, engine::SpeedPerformance& block) {
        const FanSpeed speed = kRatingSpeeds[index];
        engine::CoilInput design = DesignCoolingInput(r_, unit_.model, SpeedText(speed));
        // DesignCoolingInput has already applied the unit's own cooling basis, so this has to come
        // after it to switch the input to the leaving water temperature.
        if (window_.fromLeavingWater)
            SetWaterSide(r_, r_.conditions.cooling, "LWT", design);
        const CoolingPassResult rated = RateCoolingPass(r_, series_, pass_, std::move(design));
        // Kept before any failure is reported: a speed that has a coil row but no air flow still
        // supplies the face for the separate hot-water coil.
        face_ = rated.face;
        if (!face_) {
            r_.Fail(RatingPass::Cooling, speed, 0, rated.failure);
            return;
        }
        // The look-up takes the speed by reference and may change it, hence a local string. The
        // power is read at an ESP of 0, whatever the unit's ESP, and with the same arguments at
        // each speed, so it is stored even when the current speed has no air flow.
        std::string high = "High";
        unit_.FanPowerHigh =
            rt::CSng(engine::GetFanData(r_.data.fans, unit_.series, unit_.model, pass_.fanRows, high,
                                        pass_.fanStandardMotor, 0, unit_.range, r_.notifier)
                         .kW);
        if (!rated.Calculated()) {
            r_.Fail(RatingPass::Cooling, speed, 0, rated.failure);
            return;
        }
        if (rated.out.Error != engine::kCoilOk) {
            r_.Fail(RatingPass::Cooling, speed, rated.out.Error, "");
            return;
        }
        block = SpeedResultFromCoil(r_.data.conversion, unit_.unit, rated.out);
        // Each speed that rates stores this again, so the value of the last successful one
        // remains.
        unit_.Fan.kW = UnitFanPower(r_, rated.in, pass_.fanRows, pass_.fanStandardMotor);
        // Set last, so that ChangeOver relies only on speeds whose cooling block has really been
        // stored.
        cooled_[index] = true;
    }

    // The cooling coil run on hot water at the cooling water flow of the same speed.
    void ChangeOver(std::size_t index, const engine::SpeedPerformance& cooled,
                    engine::SpeedPerformance& block) {
        const FanSpeed speed = kRatingSpeeds[index];
        // Without a stored cooling result the block's water flow means nothing, so the speed is
        // failed rather than rated on it.
        if (!cooled_[index]) {
            r_.Fail(RatingPass::ChangeOver, speed, 0, "the cooling pass of this speed found no water flow");
            return;
        }
        engine::CoilInput in = StartInput(speed);
        in.Rows = unit_.rows;
        // The same fins as the cooling-only passes: a 4-row QBRA has 11, a 3-row QBRA and any
        // ducted unit 12.
        in.FPI = ducted_ || unit_.rows == 3 ? 12 : 11;
        // Only a ducted unit of DC design reads fcudc here; a QBRA reads fcustandard in either
        // design.
        if (!ReadGeometry(in, ducted_ && !r_.StandardDesign(), RatingPass::ChangeOver, speed))
            return;
        in.Circuits = CircuitsOfRows(*face_, unit_.rows);
        const CoilDesignInputs& design = r_.conditions.heating;
        SetCoilConditions(r_, design, speed, in);
        in.LWT = ducted_ ? r_.ToEngine(design.LWT, unit_.unit.Temp, "°F") : 0;
        // The cooling block is already in display units, so the flow is converted back before it
        // enters the engine.
        in.FlowRate = r_.ToEngine(cooled.wfr, unit_.unit.wfr, "USgpm");
        in.StandardMotor = r_.StandardDesign();
        // Uses the coil's own row count, as no second coil adds a row, and asks for standard-motor
        // fan data in both designs. The ESP counts only for range "CB"; other ranges are looked up
        // at 0.
        in.AirFlow =
            FanAirFlow(unit_.series, unit_.model, in.Rows, in.Speed, true, r_.RangeCB() ? in.ESP : 0);
        Heat(RatingPass::ChangeOver, speed, in, block);
    }

    // The separate hot-water coil of coil type "HC", with the chilled-water coil's face, rated alike for
    // both designs (a District Cooling unit with its own motor's fan data).
    void HeatingCoil(FanSpeed speed, engine::SpeedPerformance& block) {
        engine::CoilInput in = StartInput(speed);
        // A starting value that the fan look-ups below normally replace. It stands only for a
        // ducted unit with a one-row coil whose own rows are neither 3 nor 4.
        in.AirFlow = r_.ToEngine(unit_.AFR, unit_.unit.AFR, "cfm");
        // A 3-row unit with change-over is rated with 3 rows here, but with 1 under the
        // ProjectUpgrade options; without change-over it is 1 in either case.
        in.Rows = unit_.Change && !window_.heatingCoilOneRowWithChangeOver ? unit_.rows : 1;
        in.FPI = ducted_ ? 12 : 11;
        in.Circuits = HotWaterCoilCircuits(ducted_, in.Size);
        // This pass reads no geometry itself. The face is missing when the last look-up before it
        // found no coil row.
        if (!face_) {
            r_.Fail(RatingPass::HeatingCoil, speed, 0, "no coil face from the cooling coil's geometry");
            return;
        }
        in.FinHeight = face_->finHeightIn;
        in.FinLength = face_->finLengthIn;

        const CoilDesignInputs& design = r_.conditions.heating;
        SetCoilConditions(r_, design, speed, in);
        // Either the flow or the leaving temperature is given, not both. fromLeavingWater forces
        // the temperature even when the unit was selected by flow.
        if (Trim(unit_.HW.totcapopt) == "WFR" && !window_.fromLeavingWater)
            in.FlowRate = r_.ToEngine(design.waterFlow, unit_.unit.wfr, "USgpm");
        else
            in.LWT = r_.ToEngine(design.LWT, unit_.unit.Temp, "°F");
        // Comes after SetCoilConditions so that the fixed limit wins at the unit's own speed;
        // other speeds keep the limit already in the input.
        if (ducted_)
            in.MaxWPD = r_.IsDesignSpeed(speed) ? kDuctedHeatingMaxWpdFt : in.MaxWPD;

        const bool standardMotor = r_.StandardDesign();
        in.StandardMotor = standardMotor;
        if (in.Rows == 1) { // the one-row coil sits in a unit of one row more than its chilled-water coil
            // QBRA uses the fan data of 4 rows whatever its cooling rows. A ducted unit goes from
            // 3 to 4 or from 4 to 5; 0 marks other row counts, for which no look-up is made.
            const int fanRows = !ducted_ ? 4 : unit_.rows == 3 ? 4 : unit_.rows == 4 ? 5 : 0;
            if (fanRows != 0)
                in.AirFlow = FanAirFlow(in.Series, in.Size, fanRows, in.Speed, standardMotor, in.ESP);
        } else {
            in.AirFlow = FanAirFlow(unit_.series, unit_.model, in.Rows, in.Speed, standardMotor, in.ESP);
        }
        Heat(RatingPass::HeatingCoil, speed, in, block);
    }

    RatingContext& r_;
    engine::UnitRecord& unit_;
    bool ducted_;
    FanCoilWindowOptions window_;
    Series series_;
    CoilPass pass_;                    // the pass of the unit's rows
    std::optional<CoilGeometry> face_; // the coil face of the last geometry look-up
    // One flag per speed, false until Cooling has stored that speed's block; ChangeOver refuses a
    // speed without it.
    std::array<bool, 3> cooled_{};
};

RatingReport Rate(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                  const RatingConditions& conditions, bool ducted, const FanCoilWindowOptions& window) {
    // A named local, so that it lives until the rating is finished and the context has been
    // destroyed.
    const RatingDataReads reads(data);
    RatingContext context{data, notifier, unit, conditions, {}};
    FanCoilRating(context, ducted, window).Run();
    // The explicit move is needed because the report is a member of a local, which a return
    // statement would otherwise copy.
    return std::move(context.report);
}

} // namespace

FanCoilWindowOptions FanCoilWindowOptions::SingleUnitWindow() {
    return {};
}

FanCoilWindowOptions FanCoilWindowOptions::MultiUnitWindow() {
    return {};
}

FanCoilWindowOptions FanCoilWindowOptions::ProjectUpgrade() {
    // Designated initialisers must follow the order in which the members are declared.
    return {.heatingCoilOneRowWithChangeOver = true,
            .soundTable = SoundTable::WithoutSeries,
            .fromLeavingWater = true};
}

RatingReport RateFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                         const RatingConditions& conditions, const FanCoilWindowOptions& window) {
    return Rate(data, notifier, unit, conditions, false, window);
}

RatingReport RateDuctedFanCoil(RatingData& data, engine::Notifier& notifier, engine::UnitRecord& unit,
                               const RatingConditions& conditions) {
    // No options are accepted for a ducted unit, so the ProjectUpgrade settings never reach it
    // through this function.
    return Rate(data, notifier, unit, conditions, true, FanCoilWindowOptions::SingleUnitWindow());
}

} // namespace selvane::selection

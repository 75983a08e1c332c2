/*
 * Builds a unit's designation by joining short segments, each a blank and a code, in an order
 * fixed per series. ComposeModelCode trims the region, picks the series' builder, adds the hand
 * letter except for KRVE and pads the result; BuildModelCode feeds it from a unit record and
 * stores the text. Flags are read by slot, so the meaning of each Opt and sq number here must
 * agree with the series' table in FlagTable.cpp.
 */
#include "selection/options/ModelCode.h"

#include "engine/records/TypeCode.h"
#include "platform/runtime/Text.h"
#include "selection/FixedText.h"
#include "selection/options/FlagTable.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/Series.h"

namespace selvane::selection {

namespace {

constexpr std::size_t kSeriesWidth = 5;
constexpr std::size_t kCodeWidth = 2;
constexpr int kSixtyHz = 60;

// The type's code as the product tables key it; a type that names neither (no window stores one) reads as
// district cooling.
std::string TypeCode(const ModelCodeUnit& unit) {
    return engine::TypeCodeOf(unit.type).value_or("DC");
}
bool CoolingOnly(const ModelCodeUnit& unit) {
    return rt::Trim(unit.coilType) == "CC";
}
std::string Range(const ModelCodeUnit& unit) {
    return PadTo(unit.range, kCodeWidth);
}
std::string Rows(const ModelCodeUnit& unit) {
    return std::to_string(unit.rows);
}

// The QBRA special requests 6 to 10, which name a motor enclosure with its frequency or the 127v
// supply.
bool AnyMotorSq(const OptionFlags& f) {
    return f.Sq(6) || f.Sq(7) || f.Sq(8) || f.Sq(9) || f.Sq(10);
}

// The first set flag wins and the standard motor comes last, so in region U both Opt5 and no flag
// at all give " A5", while sq8 alone gives " SQ". The region must already be trimmed, and a region
// not named here adds no motor segment.
std::string QbraMotor(const OptionFlags& f, std::string_view region) {
    if (region == "U" || region == "R") {
        return f.Opt(5)        ? " A5"
               : f.Opt(6)      ? " A6"
               : f.Opt(7)      ? " B5"
               : f.Opt(8)      ? " B6"
               : AnyMotorSq(f) ? " SQ"
                               : " A5";
    }
    if (region == "E") {
        return f.Opt(5) ? " E5" : f.Opt(7) ? " E6" : AnyMotorSq(f) ? " SQ" : " E5";
    }
    return "";
}

// The series is padded to five characters and then followed by a blank, so two blanks stand
// between "QBRA" and the size.
std::string Qbra(const ModelCodeUnit& unit, std::string_view region) {
    const OptionFlags& f = unit.flags;
    std::string code = PadTo(unit.series, kSeriesWidth) + " " + std::string(rt::Trim(unit.model));
    code += " " + TypeCode(unit) + " " + Range(unit);
    code += CoolingOnly(unit) ? " " + Rows(unit) : " A";
    code += f.Opt(1) ? " E" : " X";
    // The filter flags count for range "CB" alone; another range gets " F1" whatever is ticked.
    if (Range(unit) != "CB") {
        code += " F1";
    } else {
        code += f.Opt(2) ? " F1" : f.Opt(3) ? " G2" : f.Opt(4) ? " F2" : " G1";
    }
    code += f.Sq(11).IsTrue() ? " H" : " X";
    return code + QbraMotor(f, region);
}

// A cooling-only unit of size "08", type "DC", range "CB" and three rows, with no flags set, in
// region U, gives "QDRU 08 DC CB 3 X G2 X A5" before the hand letter.
std::string Qdru(const ModelCodeUnit& unit, std::string_view region) {
    const OptionFlags& f = unit.flags;
    std::string code = "QDRU " + std::string(rt::Trim(unit.model));
    code += " " + TypeCode(unit) + " " + Range(unit);
    if (CoolingOnly(unit)) {
        code += " " + Rows(unit);
    } else if (unit.rows == 3) {
        // Row counts other than 3 and 4 add no coil segment here, whereas Zolt writes " B" for any
        // count but 3.
        code += " A";
    } else if (unit.rows == 4) {
        code += " B";
    }
    code += f.Opt(1) ? " E" : " X";
    code += f.Opt(2) ? " F2" : " G2";
    code += f.Sq(4).IsTrue() ? " H" : " X";
    if (region == "U" || region == "R") {
        code += f.Opt(3) ? " B5" : " A5";
    }
    return code;
}

std::string Zolt(const ModelCodeUnit& unit) {
    const OptionFlags& f = unit.flags;
    std::string code = "ZOLT";
    code += f.Opt(1) ? " DI" : " SI";
    code += f.Opt(2) ? " EP" : " GI";
    code += " " + std::string(rt::Trim(unit.model)) + " " + TypeCode(unit) + " " + Range(unit);
    if (CoolingOnly(unit)) {
        code += " " + Rows(unit) + (f.Opt(14) ? "E" : "");
    } else {
        code += unit.rows == 3 ? " A" : " B";
    }
    code += f.Opt(3) ? " Bl" : f.Opt(4) ? " He" : f.Opt(5) ? " Cu" : " Al";
    code += f.Opt(6) ? " CH" : " SH";
    // Both pans together must be tested before either one, or " ES" could not be reached.
    code += f.Opt(7) && f.Opt(8) ? " ES" : f.Opt(7) ? " E" : f.Opt(8) ? " XS" : " X";
    code += f.Opt(9) ? " G1" : f.Opt(10) ? " F1" : f.Opt(11) ? " F2" : " G2";
    // Either enclosure option decides the motor code by itself; the supply frequency is looked at
    // when neither is set.
    if (f.Opt(12)) {
        code += " A6";
    } else if (f.Opt(13)) {
        code += " B6";
    } else {
        code += SupplyFrequencyHz(unit.ps) == kSixtyHz ? " B5" : " A5";
    }
    return code;
}

std::string Krve(const ModelCodeUnit& unit) {
    const OptionFlags& f = unit.flags;
    std::string code = "KRVE " + Range(unit) + " " + PadTo(unit.model, kCodeWidth);
    code += " " + TypeCode(unit) + " ";
    const std::string ps = rt::Trim(unit.ps);
    // The supply text is compared whole, so any wording other than these two gives " A6". The
    // segment before already ends in a blank, which leaves two blanks ahead of this code.
    code += ps == "220/240 50 Hz." || ps == "220V/1P/50 Hz." ? " A5" : " A6";
    // Valve and carbon filter slots differ between the two KRVE tables, so the range must be the
    // one under which the flags were set.
    if (IsHighWallRange(unit.range)) {
        code += f.Opt(2) ? " V2" : f.Opt(3) ? " V3" : " X";
        code += f.Opt(1) ? " CF" : " X";
    } else {
        code += f.Opt(1) ? " V2" : f.Opt(2) ? " V3" : " X";
        code += " X";
    }
    return code;
}

// Appends the hand letter so that it is never cut off: the blank before it goes when the text is full.
std::string WithHand(const std::string& body, std::string_view hand) {
    const std::string letter = rt::Left(rt::Trim(hand), 1);
    // A body of 36 characters fits with blank and letter, 36 + 1 + 1 = 38. One of 37 would need
    // 39, so the letter follows it directly; a longer body is cut to 37 first.
    if (body.size() + 1 + letter.size() <= kModelCodeWidth) {
        return body + " " + std::string(letter);
    }
    return body.substr(0, kModelCodeWidth - letter.size()) + std::string(letter);
}

} // namespace

std::string ComposeModelCode(const ModelCodeUnit& unit, std::string_view regionCode) {
    const std::string region = rt::Trim(regionCode);
    std::string code;
    switch (SeriesFromCode(rt::Trim(unit.series))) {
    case Series::QBRA:
        code = WithHand(Qbra(unit, region), unit.hand);
        break;
    case Series::QDRU:
        code = WithHand(Qdru(unit, region), unit.hand);
        break;
    case Series::ZOLT:
        code = WithHand(Zolt(unit), unit.hand);
        break;
    case Series::KRVE:
        code = Krve(unit);
        break;
    case Series::Other:
        // An unknown series has no segments; its designation is the series text alone.
        code = std::string(unit.series);
        break;
    }
    return PadTo(code, kModelCodeWidth);
}

void BuildModelCode(engine::UnitRecord& unit, std::string_view regionCode) {
    // The values are matched to ModelCodeUnit by position, and its text members share one type, so
    // swapping two of them would still compile.
    const ModelCodeUnit parts{unit.series, unit.model, unit.Type, unit.range,         unit.CoilType,
                              unit.rows,   unit.ps,    unit.Hand, {unit.Opt, unit.sq}};
    unit.noman = ComposeModelCode(parts, regionCode);
}

} // namespace selvane::selection

#pragma once

#include "engine/records/FanPoint.h"
#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecordParts.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace selvane::engine {

// Members 1 to 35 of a unit record (bytes 0 to 950: design conditions, rated performance and fan), which
// the unit record shares with the legacy unit record of older projects.
struct UnitRecordHead {
    static constexpr std::size_t kHeadLength = 951;
    static constexpr std::size_t kUnitTagOffset = 44; // where `unitTag` lies in the record
    static constexpr std::size_t kUnitTagWidth = 12;
    static constexpr std::size_t kLocationWidth = 20;
    static constexpr std::size_t kHandWidth = 6;

    std::string Units;   // "Imperial" / "International"
    std::string UnitMLP; // list prices as text ("SQ" for a price on request)
    std::string OptMLP;
    std::string SQMlp;
    std::string unitTag; // unique within the project; blank or zero bytes in an empty record
    std::string Basis;   // "AFR", "TC", "SC"
    std::string Loc;
    std::string series; // stored as five characters ("QBRA "), read trimmed
    std::string range;
    std::string Type; // "Std" or "DC"
    std::string ps;   // power-supply text
    IntegerFlag Change;
    double AFR = 0.0;
    double esp = 0.0;
    double ALT = 0.0;
    std::string Inlet;
    std::string Speed;    // "High", "Medium", "Low"
    std::string CoilType; // "CC", "HC"
    std::int16_t FPI = 0;
    ReservedBytes<2> Reserved1{};
    ReservedBytes<2> Reserved2{};
    std::string Hand;     // "Left" / "Right"
    std::string FanMotor; // fans and motors joined by " / "
    CoilConditions CW;
    CoilConditions HW;
    std::int16_t rows = 0; // 3 or 4
    SpeedPerformance CoolHigh;
    SpeedPerformance CoolMedium;
    SpeedPerformance CoolLow;
    SpeedPerformance HeatHigh;
    SpeedPerformance HeatMedium;
    SpeedPerformance HeatLow;
    ReservedBytes<6> Reserved3{};
    ReservedBytes<4> Reserved4{};
    FanPoint Fan; // Fan.kW in watts, as FanPowerHigh

    // A record never written (or read beyond the end of the file): its tag is blank or begins with a
    // zero byte.
    bool IsEmpty() const { return unitTag.empty() || unitTag.front() == '\0'; }

    friend bool operator==(const UnitRecordHead&, const UnitRecordHead&) = default;
};

template <typename Io, RecordRef<UnitRecordHead> R> constexpr void Fields(Io& io, R& r) {
    io.Text(r.Units, 14);
    io.Text(r.UnitMLP, 10);
    io.Text(r.OptMLP, 10);
    io.Text(r.SQMlp, 10);
    // The tag and the identification are typed by the engineer: blanks they begin with are kept.
    io.Text(r.unitTag, UnitRecordHead::kUnitTagWidth, TextBlanks::KeepLeading);
    io.Text(r.Basis, 3);
    io.Text(r.Loc, UnitRecordHead::kLocationWidth, TextBlanks::KeepLeading);
    io.Text(r.series, 5);
    io.Text(r.range, 2);
    io.Text(r.Type, 3);
    io.Text(r.ps, 15);
    io.Flag(r.Change);
    io.Double(r.AFR);
    io.Double(r.esp);
    io.Double(r.ALT);
    io.Text(r.Inlet, 5);
    io.Text(r.Speed, 6);
    io.Text(r.CoilType, 2);
    io.Integer(r.FPI);
    io.Reserved(r.Reserved1);
    io.Reserved(r.Reserved2);
    io.Text(r.Hand, UnitRecordHead::kHandWidth);
    io.Text(r.FanMotor, 6);
    Fields(io, r.CW);
    Fields(io, r.HW);
    io.Integer(r.rows);
    Fields(io, r.CoolHigh);
    Fields(io, r.CoolMedium);
    Fields(io, r.CoolLow);
    Fields(io, r.HeatHigh);
    Fields(io, r.HeatMedium);
    Fields(io, r.HeatLow);
    io.Reserved(r.Reserved3);
    io.Reserved(r.Reserved4);
    Fields(io, r.Fan);
}

SELVANE_RECORD_LAYOUT(UnitRecordHead, UnitRecordHead::kHeadLength);

// One selected unit of a project: one 1209-byte record of the project's unit file (.fcu).
struct UnitRecord : UnitRecordHead {
    static constexpr std::size_t kRecordLength = 1209;
    static constexpr std::size_t kOptionCount = 14;
    static constexpr std::size_t kSpecialRequestCount = 18;

    std::string noman; // model designation
    SoundSpectrum SoundHigh;
    SoundSpectrum SoundMedium;
    SoundSpectrum SoundLow;
    std::array<IntegerFlag, kOptionCount> Opt{};        // Opt1 ... Opt14 (Opt[0] is Opt1)
    std::array<IntegerFlag, kSpecialRequestCount> sq{}; // sq1 ... sq18 (sq[0] is sq1)
    UnitCaptions unit;
    std::int16_t qty = 0;
    std::string model;         // size code "02" ... "36"
    float FanPowerHigh = 0.0F; // watts
    IntegerFlag FilterPressure;
    std::string FilterType; // "Nylon", "Aluminum", "None"
    IntegerFlag Selected;

    // A unit read from its file counts as rated when its overall sound level at High speed is above zero
    // (only rated units are stored). Right after a rating, its RatingReport decides instead.
    bool IsRatedAsStored() const { return SoundHigh.Overall() > 0.0F; }

    friend bool operator==(const UnitRecord&, const UnitRecord&) = default;
};

template <typename Io, RecordRef<UnitRecord> R> constexpr void Fields(Io& io, R& r) {
    using Head = std::conditional_t<std::is_const_v<R>, const UnitRecordHead, UnitRecordHead>;
    Fields(io, static_cast<Head&>(r));
    io.Text(r.noman, 38);
    Fields(io, r.SoundHigh);
    Fields(io, r.SoundMedium);
    Fields(io, r.SoundLow);
    Flags(io, r.Opt);
    Flags(io, r.sq);
    Fields(io, r.unit);
    io.Integer(r.qty);
    io.Text(r.model, 2);
    io.Single(r.FanPowerHigh);
    io.Flag(r.FilterPressure);
    io.Text(r.FilterType, 8);
    io.Flag(r.Selected);
}

SELVANE_RECORD_LAYOUT(UnitRecord, UnitRecord::kRecordLength);

} // namespace selvane::engine

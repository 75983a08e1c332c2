#pragma once

#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecordParts.h"

#include <array>
#include <cstdint>
#include <string>

namespace selvane::engine {

// The project defaults: record 1 of the project's .def file (382 bytes), in the vocabulary of the unit
// record, with the two tolerances.
struct DefaultsRecord {
    static constexpr std::size_t kRecordLength = 382;
    static constexpr std::size_t kOptionCount = 14;
    static constexpr std::size_t kSpecialRequestCount = 18;
    static constexpr std::size_t kUnitTagWidth = 12;
    static constexpr std::size_t kLocationWidth = 20;

    std::string Units; // "Imperial" or "International"
    std::string unitTag;
    std::string Basis; // "AFR", "TC", "SC"
    std::string Loc;
    std::string series; // four characters here
    std::string range;
    std::string Type; // "Std" or "DC"
    std::string ps;   // power-supply text as offered in the list
    IntegerFlag Change;
    double AFR = 0.0;
    double esp = 0.0;
    double ALT = 0.0;
    std::string Inlet;
    std::string Speed;     // "High", "Medium", "Low"
    std::string CoilType;  // "CC", "HC"
    std::int16_t tol1 = 0; // percent below the specified value
    std::int16_t tol2 = 0; // percent above the specified value
    std::string Hand;
    CoilConditions CW;
    CoilConditions HW;
    std::array<IntegerFlag, kOptionCount> Opt{};        // Opt1 ... Opt14 (Opt[0] is Opt1)
    std::array<IntegerFlag, kSpecialRequestCount> sq{}; // sq1 ... sq18
    UnitCaptions unit;
    IntegerFlag FilterPressure;

    // Readers that scan records 1 to 4 use only those with a cooling entering dry bulb above zero.
    bool IsUsed() const { return CW.EDB > 0.0; }

    friend bool operator==(const DefaultsRecord&, const DefaultsRecord&) = default;
};

template <typename Io, RecordRef<DefaultsRecord> R> constexpr void Fields(Io& io, R& r) {
    io.Text(r.Units, 14);
    io.Text(r.unitTag, DefaultsRecord::kUnitTagWidth);
    io.Text(r.Basis, 3);
    io.Text(r.Loc, DefaultsRecord::kLocationWidth);
    io.Text(r.series, 4);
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
    io.Integer(r.tol1);
    io.Integer(r.tol2);
    io.Text(r.Hand, 6);
    Fields(io, r.CW);
    Fields(io, r.HW);
    Flags(io, r.Opt);
    Flags(io, r.sq);
    Fields(io, r.unit);
    io.Flag(r.FilterPressure);
}

SELVANE_RECORD_LAYOUT(DefaultsRecord, DefaultsRecord::kRecordLength);

} // namespace selvane::engine

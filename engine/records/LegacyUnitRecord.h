#pragma once

#include "engine/records/ProjectFiles.h"
#include "engine/records/RecordCodec.h"
#include "engine/records/UnitRecord.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <type_traits>

namespace selvane::engine {

// One unit of an older project's legacy unit file (.sel): 1172 bytes. Its members 1 to 35 (bytes 0 to 950)
// are those of the unit record; after them a shorter model designation, 8 option flags and no filter data.
struct LegacyUnitRecord : UnitRecordHead {
    static constexpr std::size_t kRecordLength = 1172;
    static constexpr std::size_t kOptionCount = 8;

    std::string noman; // model designation, 25 characters
    SoundSpectrum SoundHigh;
    SoundSpectrum SoundMedium;
    SoundSpectrum SoundLow;
    std::array<IntegerFlag, kOptionCount> Opt{};                    // Opt1 ... Opt8
    std::array<IntegerFlag, UnitRecord::kSpecialRequestCount> sq{}; // sq1 ... sq18
    UnitCaptions unit;
    std::int16_t qty = 0;
    std::string model;         // size code
    float FanPowerHigh = 0.0F; // fan power at High speed

    friend bool operator==(const LegacyUnitRecord&, const LegacyUnitRecord&) = default;
};

template <typename Io, RecordRef<LegacyUnitRecord> R> constexpr void Fields(Io& io, R& r) {
    using Head = std::conditional_t<std::is_const_v<R>, const UnitRecordHead, UnitRecordHead>;
    Fields(io, static_cast<Head&>(r));
    io.Text(r.noman, 25);
    Fields(io, r.SoundHigh);
    Fields(io, r.SoundMedium);
    Fields(io, r.SoundLow);
    Flags(io, r.Opt);
    Flags(io, r.sq);
    Fields(io, r.unit);
    io.Integer(r.qty);
    io.Text(r.model, 2);
    io.Single(r.FanPowerHigh);
}

SELVANE_RECORD_LAYOUT(LegacyUnitRecord, LegacyUnitRecord::kRecordLength);

// The legacy unit file of a project: "<name>.sel".
inline std::filesystem::path LegacyUnitsPath(const ProjectFiles& project) {
    return project.WithExtension(".sel");
}

} // namespace selvane::engine

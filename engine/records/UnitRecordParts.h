#pragma once

#include "engine/records/RecordCodec.h"

#include <array>
#include <string>

namespace selvane::engine {

// Nested records of the unit record and the project defaults. Values are in the display units named by
// the owning record's `UnitCaptions`.

// Design conditions of one coil (83 bytes).
struct CoilConditions {
    double EDB = 0.0;    // entering air dry bulb
    double EWB = 0.0;    // entering air wet bulb
    double ldb = 0.0;    // leaving air dry bulb
    double lwb = 0.0;    // leaving air wet bulb
    double TotCap = 0.0; // required total duty
    double SenCap = 0.0; // required sensible duty
    std::string
        totcapopt;    // water-side basis "WFR" (water flow given) or "LWT" (leaving water temperature given)
    double EWT = 0.0; // entering water temperature
    double LWT = 0.0; // leaving water temperature
    double wfr = 0.0; // water flow
    double wpd = 0.0; // largest allowed water pressure drop

    friend bool operator==(const CoilConditions&, const CoilConditions&) = default;
};

template <typename Io, RecordRef<CoilConditions> R> constexpr void Fields(Io& io, R& r) {
    io.Double(r.EDB);
    io.Double(r.EWB);
    io.Double(r.ldb);
    io.Double(r.lwb);
    io.Double(r.TotCap);
    io.Double(r.SenCap);
    io.Text(r.totcapopt, 3);
    io.Double(r.EWT);
    io.Double(r.LWT);
    io.Double(r.wfr);
    io.Double(r.wpd);
}

// Rated result of one coil at one fan speed (98 bytes; 26 reserved bytes after the air flow).
struct SpeedPerformance {
    double AFR = 0.0; // air flow at this speed
    double ldb = 0.0;
    double lwb = 0.0;
    double TotCap = 0.0;
    double SenCap = 0.0;
    double EWT = 0.0;
    double LWT = 0.0;
    double wfr = 0.0;
    double wpd = 0.0;
    ReservedBytes<10> Reserved1{}; // stored after the air flow
    ReservedBytes<16> Reserved2{};

    friend bool operator==(const SpeedPerformance&, const SpeedPerformance&) = default;
};

template <typename Io, RecordRef<SpeedPerformance> R> constexpr void Fields(Io& io, R& r) {
    io.Double(r.AFR);
    io.Reserved(r.Reserved1);
    io.Reserved(r.Reserved2);
    io.Double(r.ldb);
    io.Double(r.lwb);
    io.Double(r.TotCap);
    io.Double(r.SenCap);
    io.Double(r.EWT);
    io.Double(r.LWT);
    io.Double(r.wfr);
    io.Double(r.wpd);
}

// Sound levels at one speed (36 bytes): the first band, the seven octave bands from 125 Hz to 8 kHz,
// and the overall level in dBA.
struct SoundSpectrum {
    static constexpr std::size_t kOverall = 8;
    std::array<float, 9> levels{};

    float Overall() const { return levels[kOverall]; }

    friend bool operator==(const SoundSpectrum&, const SoundSpectrum&) = default;
};

template <typename Io, RecordRef<SoundSpectrum> R> constexpr void Fields(Io& io, R& r) {
    for (auto& level : r.levels) {
        io.Single(level);
    }
}

// Display-unit captions of a project or unit (28 bytes).
struct UnitCaptions {
    std::string ALT;  // "Ft", "m"
    std::string AFR;  // "cfm", "L/s", "m³/h"
    std::string Temp; // "°F", "°C"
    std::string cap;  // "Btuh", "kW", "MBh", "TR"
    std::string wfr;  // "USgpm", "L/s", "m³/h", "L/h"
    std::string wpd;  // "ft.wg", "kPa"
    std::string esp;  // "in.wg", "Pa"

    friend bool operator==(const UnitCaptions&, const UnitCaptions&) = default;
};

template <typename Io, RecordRef<UnitCaptions> R> constexpr void Fields(Io& io, R& r) {
    io.Text(r.ALT, 3);
    io.Text(r.AFR, 4);
    io.Text(r.Temp, 2);
    io.Text(r.cap, 4);
    io.Text(r.wfr, 5);
    io.Text(r.wpd, 5);
    io.Text(r.esp, 5);
}

SELVANE_RECORD_LAYOUT(CoilConditions, 83);
SELVANE_RECORD_LAYOUT(SpeedPerformance, 98);
SELVANE_RECORD_LAYOUT(SoundSpectrum, 36);
SELVANE_RECORD_LAYOUT(UnitCaptions, 28);

} // namespace selvane::engine

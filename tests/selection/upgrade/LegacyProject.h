#pragma once
// Older projects written byte by byte at the offsets of the legacy unit file and the project header, not
// through the program's record encoder, in a temporary program folder.

#include "tests/fixtures/TemporaryFolderFixture.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace selvane::selection::fixtures {

// Bytes of one record, written member by member at their offsets (little-endian; texts in Windows-1252,
// padded with blanks).
class HandRecord {
public:
    explicit HandRecord(std::size_t length) : bytes_(length, '\0') {}

    HandRecord& Text(std::size_t offset, std::size_t width, std::string_view text) {
        std::string padded(text.substr(0, width));
        padded.resize(width, ' ');
        return Raw(offset, padded);
    }
    HandRecord& Integer(std::size_t offset, std::int16_t value) { return Plain(offset, value); }
    HandRecord& Double(std::size_t offset, double value) { return Plain(offset, value); }
    HandRecord& Single(std::size_t offset, float value) { return Plain(offset, value); }
    HandRecord& Raw(std::size_t offset, std::string_view bytes) {
        bytes_.replace(offset, bytes.size(), bytes);
        return *this;
    }
    const std::string& Bytes() const { return bytes_; }

private:
    template <typename T> HandRecord& Plain(std::size_t offset, T value) {
        static_assert(std::endian::native == std::endian::little);
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        return Raw(offset, std::string_view(raw, sizeof(T)));
    }
    std::string bytes_;
};

// Offsets of the legacy unit record (1172 bytes).
namespace legacy {
inline constexpr std::size_t kLength = 1172;
inline constexpr std::size_t kUnits = 0, kUnitMLP = 14, kOptMLP = 24, kSQMlp = 34, kUnitTag = 44, kBasis = 56,
                             kLoc = 59, kSeries = 79, kRange = 84, kType = 86, kPs = 89, kChange = 104,
                             kAFR = 106, kEsp = 114, kALT = 122, kInlet = 130, kSpeed = 135, kCoilType = 141,
                             kFPI = 143, kReserved1 = 145, kReserved2 = 147, kHand = 149, kFanMotor = 155,
                             kCW = 161, kHW = 244, kRows = 327, kCoolHigh = 329, kCoolMedium = 427,
                             kCoolLow = 525, kHeatHigh = 623, kHeatMedium = 721, kHeatLow = 819,
                             kReserved3 = 917, kReserved4 = 923, kFan = 927, kNoman = 951, kSoundHigh = 976,
                             kSoundMedium = 1012, kSoundLow = 1048, kOpt = 1084, kSq = 1100, kCaptions = 1136,
                             kQty = 1164, kModel = 1166, kFanPowerHigh = 1168;
// Within CoilConditions.
inline constexpr std::size_t kEDB = 0, kEWB = 8, kTotCap = 32, kSenCap = 40, kTotcapopt = 48, kEWT = 51,
                             kLWT = 59, kWfr = 67, kWpd = 75;
// Within SpeedPerformance.
inline constexpr std::size_t kBlockAFR = 0, kBlockReserved = 8, kBlockTotCap = 50, kBlockWfr = 82;
} // namespace legacy

// Offsets of the members of the unit record (1209 bytes) after the shared head.
namespace current {
inline constexpr std::size_t kLength = 1209;
inline constexpr std::size_t kHead = 951, kNoman = 951, kSoundHigh = 989, kOpt = 1097, kOpt9 = 1113,
                             kSq = 1125, kCaptions = 1161, kFilterPressure = 1197, kFilterType = 1199,
                             kSelected = 1207;
} // namespace current

// A legacy unit as the tests vary it; everything else is a plausible QBRA unit of size 08 in SI captions:
// air 26.7 / 19.4 °C, water 7 to 12 °C on the leaving-water basis, a largest drop of 180 kPa, Medium speed.
struct LegacyUnit {
    std::string tag = "FCU-1";
    std::string range = "VE";
    std::string coilType = "CC";
    std::string type = "Std";
    std::string series = "QBRA";
    std::string model = "08";
    double espPa = 0;
    double coolingEWB = 19.4;
    bool changeOver = false;
    std::vector<int> options = {};         // 1 to 8
    std::vector<int> specialRequests = {}; // 1 to 18
};

inline std::string CelsiusCaption() {
    return std::string("\xB0") + "C"; // "°C" in Windows-1252
}

inline void WriteCoil(HandRecord& r, std::size_t at, double edb, double ewb, double ewt, double lwt,
                      double wpd) {
    r.Double(at + legacy::kEDB, edb)
        .Double(at + legacy::kEWB, ewb)
        .Double(at + legacy::kTotCap, 3.5)
        .Double(at + legacy::kSenCap, 2.6)
        .Text(at + legacy::kTotcapopt, 3, "LWT")
        .Double(at + legacy::kEWT, ewt)
        .Double(at + legacy::kLWT, lwt)
        .Double(at + legacy::kWfr, 0)
        .Double(at + legacy::kWpd, wpd);
}

inline std::string LegacyUnitBytes(const LegacyUnit& u) {
    HandRecord r(legacy::kLength);
    r.Text(legacy::kUnits, 14, "International")
        .Text(legacy::kUnitMLP, 10, "700")
        .Text(legacy::kOptMLP, 10, "55")
        .Text(legacy::kSQMlp, 10, "15")
        .Text(legacy::kUnitTag, 12, u.tag)
        .Text(legacy::kBasis, 3, "TC")
        .Text(legacy::kLoc, 20, "  Level 2 east") // two leading blanks, as an old entry may hold
        .Text(legacy::kSeries, 5, u.series)
        .Raw(legacy::kRange, u.range.substr(0, 2))
        .Text(legacy::kType, 3, u.type)
        .Text(legacy::kPs, 15, "220V/1P/50 Hz.")
        .Integer(legacy::kChange, u.changeOver ? -1 : 0)
        .Double(legacy::kAFR, 300)
        .Double(legacy::kEsp, u.espPa)
        .Double(legacy::kALT, 0)
        .Text(legacy::kInlet, 5, "Rear")
        .Text(legacy::kSpeed, 6, "Medium")
        .Text(legacy::kCoilType, 2, u.coilType)
        .Integer(legacy::kFPI, 12)
        .Raw(legacy::kReserved1, "\x11\x22")
        .Raw(legacy::kReserved2, "\x33\x44")
        .Text(legacy::kHand, 6, "Left")
        .Text(legacy::kFanMotor, 6, "1 / 1")
        .Integer(legacy::kRows, 3)
        .Raw(legacy::kReserved3, "RSV3!!")
        .Raw(legacy::kReserved4, "\x01\x02\x03\x04")
        .Double(legacy::kFan, 630)
        .Double(legacy::kFan + 8, 95)
        .Double(legacy::kFan + 16, 1100)
        .Text(legacy::kNoman, 25, "QBRA-08-" + u.range + "-3R-STD-LH-XYZW") // 25 characters
        .Integer(legacy::kQty, 2)
        .Text(legacy::kModel, 2, u.model)
        .Single(legacy::kFanPowerHigh, 110.5F);
    WriteCoil(r, legacy::kCW, 26.7, u.coolingEWB, 7, 12, 180);
    WriteCoil(r, legacy::kHW, 21, 15, 82, 71, 180);
    const std::size_t blocks[] = {legacy::kCoolHigh, legacy::kCoolMedium, legacy::kCoolLow,
                                  legacy::kHeatHigh, legacy::kHeatMedium, legacy::kHeatLow};
    for (std::size_t i = 0; i < 6; ++i) {
        r.Double(blocks[i] + legacy::kBlockAFR, 140 - 20.0 * static_cast<double>(i % 3))
            .Raw(blocks[i] + legacy::kBlockReserved, "reserved bytes of a block")
            .Double(blocks[i] + legacy::kBlockTotCap, 3.9 - 0.4 * static_cast<double>(i))
            .Double(blocks[i] + legacy::kBlockWfr, 0.17);
    }
    const std::size_t spectra[] = {legacy::kSoundHigh, legacy::kSoundMedium, legacy::kSoundLow};
    for (std::size_t s = 0; s < 3; ++s) {
        for (std::size_t band = 0; band < 9; ++band)
            r.Single(spectra[s] + 4 * band, static_cast<float>(50 - 3 * s - band));
    }
    for (int option : u.options)
        r.Integer(legacy::kOpt + 2 * static_cast<std::size_t>(option - 1), -1);
    for (int request : u.specialRequests)
        r.Integer(legacy::kSq + 2 * static_cast<std::size_t>(request - 1), -1);
    const std::string captions = std::string("m  L/s") + " " + CelsiusCaption() +
                                 "kW  L/s  kPa  Pa   "; // ALT AFR Temp cap wfr wpd esp
    return r.Raw(legacy::kCaptions, captions).Bytes();
}

// A project header of 451 bytes whose Version holds `version` (five bytes; zero bytes when empty).
inline std::string HeaderBytes(const std::string& name,
                               std::string_view version = std::string_view("\0\0\0\0\0", 5)) {
    HandRecord r(451);
    r.Text(0, 30, name)
        .Text(30, 30, "Harbour Road")
        .Text(60, 20, "Consult & Co")
        .Text(130, 20, "Tender")
        .Double(180, 36526)
        .Double(188, 36600)
        .Text(196, 250, "Remarks of an older project")
        .Raw(446, version);
    return r.Bytes();
}

// A temporary program folder with its projects folder, which holds the project "Legacy".
class LegacyProjectFolder : public selvane::testing::TemporaryFolderFixture {
protected:
    void SetUp() override {
        TemporaryFolderFixture::SetUp();
        std::filesystem::create_directory(Projects());
    }

    std::filesystem::path Projects() const { return Folder() / "projects"; }
    // The project's file of the extension.
    std::filesystem::path File(const char* extension) const {
        return Projects() / (std::string("Legacy") + extension);
    }
};

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace selvane::selection::fixtures

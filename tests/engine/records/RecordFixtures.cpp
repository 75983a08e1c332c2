/*
 * Builds sample unit, project and defaults records in two forms: as objects filled member by
 * member, and as the byte strings those objects must encode to. Each byte string is laid out on an
 * Image, which reports bytes placed twice or not at all, so a slip in the offsets shows up apart
 * from a slip in the encoder. Nothing links the two forms, so a value changed in a Make function
 * must be changed in its Expected function too. The rest gives tests a folder of their own and
 * reads and writes whole files.
 */
#include "RecordFixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>

namespace selvane::engine::testing {

namespace fs = std::filesystem;

namespace {

// An image of a record: bytes placed at given offsets; every byte may be placed once.
class Image {
public:
    // The size is the whole record length. Bytes start as zero but count as not placed, so zeros
    // that belong to the layout still have to be put there through Zeros.
    explicit Image(std::size_t size) : bytes_(size, '\0'), placed_(size, false) {}

    void Put(std::size_t offset, const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // EXPECT_FALSE records the failure and goes on, so the later value wins. Past the end
            // of the record at() throws std::out_of_range, before the unchecked writes below are
            // reached.
            EXPECT_FALSE(placed_.at(offset + i)) << "byte " << offset + i << " placed twice";
            placed_[offset + i] = true;
            bytes_[offset + i] = bytes[i];
        }
    }
    // The cast keeps the bit pattern: -3 becomes 0xFFFD and lies on disk as FD FF.
    void Int(std::size_t offset, std::int16_t v) { Put(offset, LittleEndian(static_cast<std::uint16_t>(v))); }
    void Flag(std::size_t offset, bool v) { Int(offset, v ? -1 : 0); }
    void F32(std::size_t offset, float v) { Put(offset, LittleEndian(std::bit_cast<std::uint32_t>(v))); }
    void F64(std::size_t offset, double v) { Put(offset, LittleEndian(std::bit_cast<std::uint64_t>(v))); }
    // `windows1252` is the text as it lies on disk (already single-byte).
    void Text(std::size_t offset, std::string windows1252, std::size_t width) {
        // Pads or cuts to the field width: "FCU-01" in a width of 12 gains six blanks. Zero bytes
        // inside the text are kept, so a tag may carry them.
        windows1252.resize(width, ' ');
        Put(offset, windows1252);
    }
    void Zeros(std::size_t offset, std::size_t width) { Put(offset, std::string(width, '\0')); }

    const std::string& Bytes() const {
        // Call this once everything is placed. A gap fails the test but the image is still
        // returned, so one run reports every gap.
        for (std::size_t i = 0; i < placed_.size(); ++i) {
            EXPECT_TRUE(placed_[i]) << "byte " << i << " not covered by the offset table";
        }
        return bytes_;
    }

private:
    template <typename U> static std::string LittleEndian(U v) {
        std::string s;
        for (std::size_t i = 0; i < sizeof(U); ++i) {
            // Shifting takes the lowest byte first whatever the byte order of the machine: 0x04D2
            // gives D2 04.
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
        return s;
    }
    std::string bytes_;
    std::vector<bool> placed_;
};

CoilConditions MakeCoil(double base, const char* basis) {
    // The basis stands between the sixth and seventh number, the order PutCoil follows on disk.
    return {base + 0.1, base + 0.2, base + 0.3, base + 0.4, base + 0.5, base + 0.6,
            basis,      base + 0.7, base + 0.8, base + 0.9, base + 1.0};
}

void PutCoil(Image& image, std::size_t at, double base, const char* basis) {
    for (int i = 0; i < 6; ++i) {
        // 0.1 * 3 is not quite the double 0.3 that MakeCoil adds. With the bases used, 10 and up,
        // the sum rounds that away; with a base of 0 the bytes would differ.
        image.F64(at + 8 * static_cast<std::size_t>(i), base + 0.1 * (i + 1));
    }
    image.Text(at + 48, basis, 3);
    for (int i = 0; i < 4; ++i) {
        // Six numbers and three characters fill 51 bytes, and there is no padding before the last
        // four numbers. A coil takes 83 bytes, so the one at 161 ends where the next begins, at
        // 244.
        image.F64(at + 51 + 8 * static_cast<std::size_t>(i), base + 0.1 * (i + 7));
    }
}

SpeedPerformance MakeSpeed(double base) {
    return {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7, base + 8, base + 9};
}

void PutSpeed(Image& image, std::size_t at, double base) {
    image.F64(at, base + 1);
    // MakeSpeed gives no value for these 26 bytes, so they must encode as zeros. The whole block
    // takes 34 + 64 = 98 bytes, the step from 329 to 427 in the unit record.
    image.Zeros(at + 8, 26);
    for (int i = 0; i < 8; ++i) {
        image.F64(at + 34 + 8 * static_cast<std::size_t>(i), base + 2 + i);
    }
}

SoundSpectrum MakeSound(float base) {
    SoundSpectrum s;
    for (std::size_t i = 0; i < s.levels.size(); ++i) {
        // Halves are exact in a float, so a base of 40 gives 40.5 to 48.5 without rounding.
        s.levels[i] = base + static_cast<float>(i) + 0.5F;
    }
    return s;
}

void PutSound(Image& image, std::size_t at, float base) {
    for (std::size_t i = 0; i < 9; ++i) {
        image.F32(at + 4 * i, base + static_cast<float>(i) + 0.5F);
    }
}

UnitCaptions MakeCaptions() {
    // These are UTF-8, while PutCaptions spells the same texts in single bytes: "m³/h" takes five
    // bytes here and four there.
    return {"m", "m³/h", "°C", "kW", "L/s", "kPa", "Pa"};
}

void PutCaptions(Image& image, std::size_t at) {
    image.Text(at, "m", 3);
    image.Text(at + 3, "m\xB3/h", 4);
    // The literal is split because C is a hex digit and would be read as part of the escape.
    image.Text(at + 7,
               "\xB0"
               "C",
               2);
    image.Text(at + 9, "kW", 4);
    image.Text(at + 13, "L/s", 5);
    image.Text(at + 18, "kPa", 5);
    image.Text(at + 23, "Pa", 5);
}

template <std::size_t N> std::array<IntegerFlag, N> FlagPattern(std::size_t shift) {
    std::array<IntegerFlag, N> flags{};
    for (std::size_t i = 0; i < N; ++i) {
        // Shift 0 sets flags 0, 3, 6 and so on, shift 1 sets 2, 5, 8. Different shifts for Opt and
        // sq keep the two arrays from looking alike.
        flags[i] = (i + shift) % 3 == 0;
    }
    return flags;
}

void PutFlags(Image& image, std::size_t at, std::size_t count, std::size_t shift) {
    for (std::size_t i = 0; i < count; ++i) {
        // Must follow the same rule as FlagPattern. Each flag takes two bytes, so 14 flags
        // starting at 1097 end at 1125.
        image.Flag(at + 2 * i, (i + shift) % 3 == 0);
    }
}

} // namespace

UnitRecord MakeUnitFixture(std::string_view tag) {
    UnitRecord u;
    u.Units = "International";
    u.UnitMLP = "1234.5";
    u.OptMLP = "99";
    u.SQMlp = "SQ";
    // Kept whole here, even beyond 12 characters; ExpectedUnitBytes cuts it to the field.
    u.unitTag = std::string(tag);
    u.Basis = "TC";
    u.Loc = "Level 3 – lobby"; // the dash is one byte on disk
    u.series = "QBRA";
    u.range = "CB";
    u.Type = "Std";
    u.ps = "220V/1P/50 Hz.";
    u.Change = true;
    u.AFR = 850.5;
    u.esp = 50.25;
    u.ALT = 1000.0;
    u.Inlet = "Rear";
    u.Speed = "Medium";
    u.CoilType = "HC";
    u.FPI = 12;
    u.Hand = "Right";
    u.FanMotor = "2 / 1";
    u.CW = MakeCoil(10, "WFR");
    u.HW = MakeCoil(20, "LWT");
    u.rows = 4;
    u.CoolHigh = MakeSpeed(100);
    u.CoolMedium = MakeSpeed(200);
    u.CoolLow = MakeSpeed(300);
    u.HeatHigh = MakeSpeed(400);
    u.HeatMedium = MakeSpeed(500);
    u.HeatLow = MakeSpeed(600);
    u.Fan = {800.0, 0.125, 1100.0};
    u.noman = "QBRA-CB-08-4R-ST-A5-X12345678901234567"; // exactly 38 characters
    u.SoundHigh = MakeSound(40);
    u.SoundMedium = MakeSound(30);
    u.SoundLow = MakeSound(20);
    u.Opt = FlagPattern<14>(0);
    u.sq = FlagPattern<18>(1);
    u.unit = MakeCaptions();
    u.qty = -3; // a negative Integer checks the sign bytes
    u.model = "08";
    u.FanPowerHigh = 0.25F;
    u.FilterPressure = true;
    u.FilterType = "Aluminum";
    u.Selected = true;
    return u;
}

std::string ExpectedUnitBytes(std::string_view tag) {
    Image m(1209);
    m.Text(0, "International", 14);
    m.Text(14, "1234.5", 10);
    m.Text(24, "99", 10);
    m.Text(34, "SQ", 10);
    m.Text(44, std::string(tag), 12);
    m.Text(56, "TC", 3);
    m.Text(59, "Level 3 \x96 lobby", 20);
    m.Text(79, "QBRA ", 5);
    m.Text(84, "CB", 2);
    m.Text(86, "Std", 3);
    m.Text(89, "220V/1P/50 Hz.", 15);
    m.Flag(104, true);
    m.F64(106, 850.5);
    m.F64(114, 50.25);
    m.F64(122, 1000.0);
    m.Text(130, "Rear", 5);
    m.Text(135, "Medium", 6);
    m.Text(141, "HC", 2);
    m.Int(143, 12);
    // The fixture sets no member for these bytes, yet they must be placed or Bytes() would report
    // them as gaps.
    m.Zeros(145, 2);
    m.Zeros(147, 2);
    m.Text(149, "Right", 6);
    m.Text(155, "2 / 1", 6);
    PutCoil(m, 161, 10, "WFR");
    PutCoil(m, 244, 20, "LWT");
    m.Int(327, 4);
    PutSpeed(m, 329, 100);
    PutSpeed(m, 427, 200);
    PutSpeed(m, 525, 300);
    PutSpeed(m, 623, 400);
    PutSpeed(m, 721, 500);
    PutSpeed(m, 819, 600);
    m.Zeros(917, 6);
    m.Zeros(923, 4);
    m.F64(927, 800.0);
    m.F64(935, 0.125);
    m.F64(943, 1100.0);
    m.Text(951, "QBRA-CB-08-4R-ST-A5-X12345678901234567", 38);
    PutSound(m, 989, 40);
    PutSound(m, 1025, 30);
    PutSound(m, 1061, 20);
    PutFlags(m, 1097, 14, 0);
    PutFlags(m, 1125, 18, 1);
    PutCaptions(m, 1161);
    m.Int(1189, -3);
    m.Text(1191, "08", 2);
    m.F32(1193, 0.25F);
    m.Flag(1197, true);
    m.Text(1199, "Aluminum", 8);
    // The last flag ends at 1207 + 2 = 1209, the size given to the Image.
    m.Flag(1207, true);
    return m.Bytes();
}

ProjectRecord MakeProjectFixture() {
    ProjectRecord p;
    p.Name = "Harbour Tower";
    p.Location = "Quay 7, Århus";
    p.Consultant = "M. Éclair";
    p.Contractor = "North Air Ltd";
    p.SoldTo = "Quay Holdings";
    p.Status = "Tender";
    p.PONo = "PO-2026-118";
    p.ContractNo = "VX-55012";
    p.Dated = 46000.0;
    p.RevisionDate = 46368.0;
    p.Remarks = "Units for floors 1 to 12; price valid 30 days.";
    p.Version = "300";
    return p;
}

std::string ExpectedProjectBytes() {
    Image m(451);
    m.Text(0, "Harbour Tower", 30);
    m.Text(30, "Quay 7, \xC5rhus", 30);
    // Split for the same reason as the degree sign: c is a hex digit. The r after \xC5 is not, so
    // that text stays in one piece.
    m.Text(60,
           "M. \xC9"
           "clair",
           20);
    m.Text(80, "North Air Ltd", 25);
    m.Text(105, "Quay Holdings", 25);
    m.Text(130, "Tender", 20);
    m.Text(150, "PO-2026-118", 15);
    m.Text(165, "VX-55012", 15);
    m.F64(180, 46000.0);
    m.F64(188, 46368.0);
    m.Text(196, "Units for floors 1 to 12; price valid 30 days.", 250);
    m.Text(446, "300", 5);
    return m.Bytes();
}

DefaultsRecord MakeDefaultsFixture() {
    DefaultsRecord d;
    d.Units = "Imperial";
    d.unitTag = "AHU";
    d.Basis = "AFR";
    d.Loc = "Office";
    d.series = "QDRU";
    d.range = "CE";
    d.Type = "DC";
    d.ps = "220V/1P/50 Hz.";
    d.Change = true;
    d.AFR = 600.0;
    d.esp = 0.3;
    d.ALT = 500.0;
    d.Inlet = "Back";
    d.Speed = "High";
    d.CoilType = "CC";
    d.tol1 = 5;
    d.tol2 = 15;
    d.Hand = "Left";
    d.CW = MakeCoil(70, "LWT");
    d.HW = MakeCoil(90, "WFR");
    d.Opt = FlagPattern<14>(2);
    d.sq = FlagPattern<18>(0);
    d.unit = MakeCaptions();
    d.FilterPressure = true;
    return d;
}

std::string ExpectedDefaultsBytes() {
    Image m(382);
    m.Text(0, "Imperial", 14);
    m.Text(14, "AHU", 12);
    m.Text(26, "AFR", 3);
    m.Text(29, "Office", 20);
    // The series has four bytes here but five in the unit record, so offsets cannot be carried
    // over from there.
    m.Text(49, "QDRU", 4);
    m.Text(53, "CE", 2);
    m.Text(55, "DC", 3);
    m.Text(58, "220V/1P/50 Hz.", 15);
    m.Flag(73, true);
    m.F64(75, 600.0);
    m.F64(83, 0.3);
    m.F64(91, 500.0);
    m.Text(99, "Back", 5);
    m.Text(104, "High", 6);
    m.Text(110, "CC", 2);
    m.Int(112, 5);
    m.Int(114, 15);
    m.Text(116, "Left", 6);
    PutCoil(m, 122, 70, "LWT");
    PutCoil(m, 205, 90, "WFR");
    PutFlags(m, 288, 14, 2);
    PutFlags(m, 316, 18, 0);
    PutCaptions(m, 352);
    m.Flag(380, true);
    return m.Bytes();
}

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    // Two random numbers make it unlikely that tests running at the same time share a folder;
    // create_directories would accept an existing one without complaint.
    path_ = fs::temp_directory_path() /
            ("selvane-records-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code reports a failed removal there instead of throwing, which in
    // a destructor would end the program.
    fs::remove_all(path_, ignored);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Replaces any earlier content. The stream closes on return, so the caller can then change the
    // file's time, size or permissions.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace selvane::engine::testing

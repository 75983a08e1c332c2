/*
 * Turns a request for a sound sheet into a filled workbook, or into a refusal with its message.
 * MakeSoundSheet checks the ESPs and the sound data type, reads the row file for QBRA, and opens
 * the template after the last check, so a refused request comes back without a sheet. It then
 * hands model, speed and ESP line by line to a SheetWriter, which looks up the levels, writes one
 * row and moves on to the next. Lines without levels are collected for MissingSoundMessage.
 * SoundSheetData refers to the databases, so these must stay open during the call.
 */
#include "catalogue/SoundSheet.h"

#include "catalogue/CatalogueModelCode.h"
#include "catalogue/CatalogueRowsFile.h"
#include "engine/conversion/RoundTo.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"
#include "platform/workbook/Templates.h"
#include "selection/rating/SoundPressure.h"

namespace selvane::catalogue {

namespace {

constexpr double kQbraLowestEspPa = 0, kQbraHighestEspPa = 60; // the QBRA sound grids
constexpr std::array<const char*, 7> kQdruSizes{"08", "10", "12", "14", "16", "18", "20"};
constexpr std::array<const char*, 3> kQdruSpeeds{"high", "mid", "low"};
constexpr std::uint32_t kColumnA = 1, kColumnB = 2, kColumnC = 3, kColumnD = 4;
// The size is cut from the same place: in "QDRU 08" it is the two characters from the sixth on,
// "08".
constexpr std::size_t kLabelLength = 7; // series code, a blank and the size

// "high", "mid", "low" (exactly) as the sheet shows them; any other text unchanged.
std::string SheetSpeed(const std::string& speed) {
    if (speed == "high")
        return "High";
    if (speed == "mid")
        return "Medium";
    if (speed == "low")
        return "Low";
    return speed;
}

// An index other than QBRA counts as QDRU, and one other than sound power as sound pressure;
// MakeSoundSheet has refused an unknown type before this is reached.
const selection::SoundGrid& Grid(int seriesIndex, int typeIndex) {
    if (seriesIndex == kSoundSeriesQBRA)
        return typeIndex == kSoundPower ? selection::kSoundPowerQBRA : selection::kSoundPressureQBRA;
    return typeIndex == kSoundPower ? selection::kSoundPowerQDRU : selection::kSoundPressureQDRU;
}

class SheetWriter {
public:
    SheetWriter(const SoundSheetRequest& request, SoundSheetData& data, workbook::Sheet& sheet)
        : request_(request), data_(data), sheet_(sheet), grid_(Grid(request.seriesIndex, request.typeIndex)) {}

    // espPa stays in Pa for the table look-up and is converted to the caption's unit for column C.
    void Line(const std::string& model, const std::string& speed, double espPa, std::vector<std::string>& missing) {
        const std::string label = rt::Left(model, kLabelLength);
        const std::string size = rt::Mid(model, 6, 2);
        const std::string shownSpeed = SheetSpeed(speed);
        sheet_.SetText(workbook::MakeAddress(row_, kColumnA), label);
        sheet_.SetText(workbook::MakeAddress(row_, kColumnB), shownSpeed);
        sheet_.SetNumber(workbook::MakeAddress(row_, kColumnC),
                         engine::UnitConvert(data_.conversion, espPa, "Pa", request_.espUnit));
        // The look-up takes the speed as shown, so the words of SheetSpeed are search keys too:
        // "mid" is looked up as "Medium".
        const auto spectrum = selection::GridSound(data_.product, grid_, size, shownSpeed, espPa);
        // QBRA sound pressure has no first band: its slots 2 to 9 go into D to K.
        const int firstSlot = grid_.firstSlot;
        // With first slot 1, slot 1 goes to column 4 (D) and slot 9 to column 12 (L); with first
        // slot 2, slot 9 ends at column 11 (K).
        for (int slot = firstSlot; slot <= 9; ++slot) {
            const auto cell = workbook::MakeAddress(row_, kColumnD + static_cast<std::uint32_t>(slot - firstSlot));
            if (!spectrum) {
                sheet_.SetText(cell, "-");
                continue;
            }
            float level = spectrum->levels[static_cast<std::size_t>(slot - 1)];
            if (slot == 1 && request_.seriesIndex == kSoundSeriesQDRU && request_.typeIndex == kSoundPressure)
                level = engine::RoundTo(level, 1);
            sheet_.SetSingle(cell, level);
        }
        // Noted before row_ moves on, so that the message names the row just written.
        if (!spectrum)
            missing.push_back(label + " " + shownSpeed + " at " + rt::CStr(espPa) + " Pa (row " +
                              std::to_string(row_) + ")");
        ++row_;
    }

private:
    const SoundSheetRequest& request_;
    SoundSheetData& data_;
    workbook::Sheet& sheet_;
    const selection::SoundGrid& grid_;
    std::uint32_t row_ = kSoundSheetFirstRow;
};

SoundSheetResult Refused(SoundSheetRefusal refusal, std::string message) {
    SoundSheetResult result;
    result.refusal = refusal;
    result.message = std::move(message);
    return result;
}

} // namespace

SoundSeriesChoice SoundSeriesLists(int seriesIndex) {
    SoundSeriesChoice choice;
    if (seriesIndex == kSoundSeriesQBRA) {
        choice.ranges = {"CB", "CE", "VC", "VE"};
        choice.filters = {"Rail Only", "Nylon Filter", "Al Filter"};
        choice.esps = {"0", "30", "60"};
    } else if (seriesIndex == kSoundSeriesQDRU) {
        choice.ranges = {"CB"};
        choice.filters = {"Rail Only", "Al Filter"};
        choice.esps = {"0", "50", "100"};
    }
    return choice;
}

// Falls back in the same way as Grid, so that the template and the levels written into it belong
// together.
std::string SoundSheetTemplate(int seriesIndex, int typeIndex) {
    if (seriesIndex == kSoundSeriesQBRA)
        return typeIndex == kSoundPower ? "sound.xlt" : "soundPres.xlt";
    return typeIndex == kSoundPower ? "soundQDRU.xlt" : "soundPresQDRU.xlt";
}

// The engineering connection ends with this function, so the conversion table is loaded here; the
// product connection is handed on open for the look-ups of the lines.
SoundSheetDatabases OpenSoundSheetDatabases(const std::filesystem::path& programFolder) {
    SoundSheetDatabases databases;
    db::Connection engineering;
    engineering.Open(programFolder / "FCU.dta");
    databases.conversion = engine::LoadConversionTable(engineering);
    databases.product.Open(programFolder / "FCU.dat");
    return databases;
}

SoundSheetResult MakeSoundSheet(const SoundSheetRequest& request, SoundSheetData& data) {
    // The boxes are read once, each wholly as a number.
    std::array<double, 3> typed{};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto number = rt::ParseNumber(request.espTexts[i]);
        if (!number)
            return Refused(SoundSheetRefusal::EspNotNumber,
                           "ESP \"" + request.espTexts[i] + "\" is not a number. Please provide ESP as a number "
                           "to proceed");
        typed[i] = *number;
    }
    // Compared as typed, since the three share one unit: 0, 30, 30 passes and 0, 60, 30 is
    // refused.
    if (typed[1] < typed[0] || typed[2] < typed[1])
        return Refused(SoundSheetRefusal::EspOrder,
                       "ESP is not defined in proper order. Please provide ESP in ascending order to proceed");
    std::array<double, 3> espPa{};
    for (std::size_t i = 0; i < espPa.size(); ++i)
        espPa[i] = engine::UnitConvert(data.conversion, typed[i], request.espUnit, "Pa");
    // Tested after the conversion, with both limits allowed: 0.25 typed in in.wg is about 62 Pa
    // and is refused.
    if (request.seriesIndex == kSoundSeriesQBRA) {
        for (const double esp : espPa) {
            if (esp < kQbraLowestEspPa || esp > kQbraHighestEspPa)
                return Refused(SoundSheetRefusal::EspOutOfRange, "The provided ESP is out of range.");
        }
    }
    if (request.typeIndex != kSoundPressure && request.typeIndex != kSoundPower)
        return Refused(SoundSheetRefusal::NoSoundData, "Please select Sound Data");

    std::vector<CatalogueRowRecord> records;
    if (request.seriesIndex == kSoundSeriesQBRA) {
        CatalogueRowsRead read = ReadCatalogueRowsFile(data.programFolder / kCatalogueRowsFileName);
        if (!read.error.empty())
            return Refused(SoundSheetRefusal::RowsFile, read.error);
        records = std::move(read.records);
    }

    SoundSheetResult result;
    result.sheet = workbook::OpenTemplate(data.programFolder,
                                          SoundSheetTemplate(request.seriesIndex, request.typeIndex));
    workbook::Sheet& sheet = result.sheet->ActiveSheet();
    sheet.SetText(workbook::MakeAddress(8, kColumnC), request.espUnit); // the unit of column C
    SheetWriter writer(request, data, sheet);
    if (request.seriesIndex == kSoundSeriesQDRU) {
        for (const char* size : kQdruSizes) {
            // The writer uses the first seven characters of this text, so the parts after the size
            // do not reach the sheet.
            const std::string model = SheetModelCode(request.seriesText, "CB", size, "CC", "Std", 3, "G2", "");
            for (const char* speed : kQdruSpeeds) {
                // Size, speed and ESP from the outside in: size "10", mid, third ESP comes to row
                // 9 + 9 + 3 + 2 = 23.
                for (const double esp : espPa)
                    writer.Line(model, speed, esp, result.missing);
            }
        }
    } else {
        // Runs 0, 1, 2, 0 over the records, so the fourth record gets the first ESP again. The
        // order of the file thus decides the ESP a record is rated at.
        std::size_t rotation = 0;
        for (const CatalogueRowRecord& record : records) {
            writer.Line(record.model, record.speed, espPa[rotation], result.missing);
            rotation = (rotation + 1) % espPa.size();
        }
    }
    return result;
}

std::string MissingSoundMessage(const std::vector<std::string>& missing) {
    std::string text = "The sound tables hold no rows for these lines, which show \"-\":";
    for (const std::string& line : missing)
        text += "\n" + line;
    return text;
}

} // namespace selvane::catalogue

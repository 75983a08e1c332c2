#include "selection/upgrade/UpgradeUnitPrices.h"

#include "engine/prices/SizePrice.h"
#include "platform/runtime/Text.h"
#include "selection/options/FlagTable.h"
#include "selection/options/PowerSupply.h"
#include "selection/options/RecordFlags.h"
#include "selection/pricing/ListPrices.h"
#include "selection/pricing/ModelPrice.h"
#include "selection/pricing/PriceText.h"
#include "selection/pricing/SpecialRequestPrices.h"
#include "selection/pricing/UnitPricing.h"

#include <array>
#include <optional>
#include <utility>

namespace selvane::selection {

namespace {

using Criterion = std::vector<std::pair<std::string, db::Value>>;

// The codes in `opt` of the options Opt1 to Opt8; Opt5 and Opt6 are not priced.
constexpr std::array<const char*, 8> kOptionCodes{"E", "F1", "G2", "F2", nullptr, nullptr, "B5", "B6"};
constexpr std::size_t kOpt1 = 0, kOpt6 = 5, kOpt8 = 7;

// Special requests by index into sq.
enum SpecialRequest : std::size_t {
    kBlueFin = 0,
    kGoldFin = 1,
    kCopperFin = 2,
    kReturnPlenum = 3,
    kDuctFlange = 4,
    kIp23At50 = 5,
    kIp23At60 = 6,
    kIp42At50 = 7,
    kIp42At60 = 8,
    kLowVoltage = 9,
    kHeater1 = 10,
    kHeater2 = 11,
    kHeater3 = 12,
    kHeaterTerminalBox = 13,
    kPowderCoating = 14,
    kDrainPan = 15,
};

// Adds up the prices of one table, noting what had none.
class PriceWalk {
public:
    PriceWalk(db::Recordset& rows, std::string size, std::vector<std::string>& missing)
        : rows_(rows), size_(std::move(size)), missing_(missing) {}

    // The first row of the whole recordset that meets `criterion`.
    void Add(const Criterion& criterion, const std::string& what, bool optionRow) {
        rows_.ClearFilter();
        rows_.MoveFirst();
        std::optional<float> price;
        if (!rows_.IsEOF() && rows_.Find(criterion))
            price = optionRow ? engine::OptionSizePrice(rows_, size_) : engine::SizePrice(rows_, size_);
        if (!price)
            missing_.push_back(what);
        total_ += price.value_or(0.0F);
    }

    // A price the rules fix without a look-up.
    void AddFixed(float price) { total_ += price; }

    float Total() const { return total_; }

private:
    db::Recordset& rows_;
    std::string size_;
    std::vector<std::string>& missing_;
    float total_ = 0.0F;
};

std::string TypeCode(std::string_view type) {
    const std::string trimmed = rt::Trim(type);
    return trimmed == "Std" ? "ST" : trimmed == "DC" ? "DC" : "";
}

void PriceModel(db::Connection& product, std::string_view table, engine::UnitRecord& unit,
                std::vector<std::string>& missing) {
    const auto statement = ModelPriceStatement(table, PricedUnitOf(unit), TypeCode(unit.Type),
                                               rt::Left(unit.range, 2), SupplyFrequencyHz(unit.ps));
    std::optional<float> price;
    if (statement) {
        db::Recordset rows;
        db::OpenRecordset(rows, product, statement->text, statement->params);
        price = engine::SizePrice(rows, unit.model);
    }
    if (!price)
        missing.emplace_back("the model");
    unit.UnitMLP = PriceText(price.value_or(0.0F));
}

// Options: their total, and the enclosure they name for the 127 V supply.
std::string PriceOptions(db::Connection& product, engine::UnitRecord& unit,
                         std::vector<std::string>& missing) {
    db::Recordset rows;
    db::OpenRecordset(rows, product, "Select * From opt");
    PriceWalk walk(rows, unit.model, missing);
    std::string enclosure = "IP20";
    for (std::size_t index = 0; index < kOptionCodes.size(); ++index) {
        if (!unit.Opt[index])
            continue;
        if (index == kOpt6)
            enclosure = "IP20";
        if (index == kOpt8)
            enclosure = "IP54";
        if (const char* code = kOptionCodes[index])
            walk.Add({{"Opt", code}}, std::string("option ") + code, true);
    }
    unit.OptMLP = PriceText(walk.Total());
    return enclosure;
}

// Special requests; false when a Copper Fin made the unit's price one on request.
bool PriceSpecialRequests(db::Connection& product, engine::UnitRecord& unit, std::string enclosure,
                          std::vector<std::string>& missing) {
    db::Recordset rows;
    db::OpenRecordset(rows, product, "Select * From sqs where series = ?", {rt::Trim(unit.series)});
    PriceWalk walk(rows, unit.model, missing);
    const std::string coilRows = FinCoatingRowsKey(PricedUnitOf(unit));
    const auto row = [&](const std::string& text) {
        walk.Add({{"SQ", text}}, "special request \"" + text + "\"", false);
    };
    for (std::size_t k = 0; k <= kDrainPan; ++k) {
        if (!unit.sq[k])
            continue;
        switch (k) {
        case kBlueFin:
        case kGoldFin: {
            const char* coating = k == kBlueFin ? "Blue" : "Blk";
            walk.Add({{"SQ", coilRows}, {"Rem", coating}}, "special request \"" + coilRows + "\" " + coating,
                     false);
            break;
        }
        case kCopperFin:
            unit.UnitMLP = kPriceOnRequest;
            unit.SQMlp = kPriceOnRequest;
            return false;
        case kReturnPlenum:
            row("6mm PE Return Plenum Insulation");
            break;
        case kDuctFlange:
            // Priced as the unit windows price it, without the nylon filter at its fixed price.
            if (const auto fixed = FixedRequestPrice(SqBook::QbraUR, "Inlet Duct Flange", PricedUnitOf(unit)))
                walk.AddFixed(*fixed);
            else
                row("Inlet Duct Flange");
            break;
        case kIp23At50:
            row("IP23 50 Hz");
            break;
        case kIp23At60:
            enclosure = "IP23";
            row("IP23 60 Hz");
            break;
        case kIp42At50:
            row("IP42 50 Hz");
            break;
        case kIp42At60:
            enclosure = "IP42";
            row("IP42 60 Hz");
            break;
        case kLowVoltage:
            row("127v(" + rt::Trim(enclosure) + ")");
            break;
        case kHeaterTerminalBox:
            row("Extra Terminal Box (for Heater)");
            break;
        case kPowderCoating:
            row("Powder Coating for Casing");
            break;
        case kDrainPan:
            row(unit.Opt[kOpt1] ? "Extended Stainless Steel Drain Pan" : "Stainless Steel Drain Pan");
            break;
        case kHeater1:
        case kHeater2:
        case kHeater3: // one heater price for each
            row("Heater");
            break;
        default:
            break;
        }
    }
    unit.SQMlp = PriceText(walk.Total());
    return true;
}

// The items the unit's flags stand for in its series' lists of region E, each ticked as its flag is, in the
// order of the flags.
CheckList FlaggedItems(const engine::UnitRecord& unit, FlagKind kind) {
    OptionFlags flags = FlagsOf(unit);
    CheckList items;
    for (const FlagRow& row : FlagRowsToSelect(SeriesFromCode(rt::Trim(unit.series)), unit.range,
                                               FlagLayout::UnitRecord, kind, "E")) {
        items.AddItem(std::string(row.text));
        items.SetChecked(items.Count() - 1, static_cast<bool>(flags.Flag(kind, row.slot)));
    }
    return items;
}

// Region E: the options and special requests its flags stand for, priced by the walks of the unit windows.
void PriceItemsOfRegionE(db::Connection& product, engine::UnitRecord& unit,
                         std::vector<std::string>& missing) {
    const CheckList options = FlaggedItems(unit, FlagKind::Option);
    const CheckList specialRequests = FlaggedItems(unit, FlagKind::SpecialRequest);
    PriceMessages messages; // what has no price is named in `missing`
    ListPrices prices{unit.UnitMLP, {}, {}, {}};
    PriceItemsEU(product, PricedUnitOf(unit), options, specialRequests, messages, prices, &missing);
    unit.UnitMLP = prices.unitMLP;
    unit.OptMLP = prices.optMLP;
    unit.SQMlp = prices.sqMLP;
}

} // namespace

std::vector<std::string> UpgradeUnitPrices(db::Connection& product, engine::UnitRecord& unit,
                                           std::string_view regionCode) {
    const std::string region = rt::Trim(regionCode);
    std::vector<std::string> missing;
    if (region == "U" || region == "R") {
        PriceModel(product, kModelTable, unit, missing);
        const std::string enclosure = PriceOptions(product, unit, missing);
        if (!PriceSpecialRequests(product, unit, enclosure, missing))
            return missing;
    } else if (region == "E") {
        PriceModel(product, kModelTableEU, unit, missing);
        PriceItemsOfRegionE(product, unit, missing);
    } else {
        PriceModel(product, kModelTable, unit, missing);
    }
    return missing;
}

} // namespace selvane::selection

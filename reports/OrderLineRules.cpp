/*
 * Derives the drain pan, motor and filter codes of an order line from its option and
 * special-request flags, and builds the break-up text from the same choices. Each helper returns
 * at most one entry, which feeds both the code column and the text, so the two cannot disagree.
 * The flag numbers mean different things on QBRA and QDRU lines, which is why each series has its
 * own motor and filter helper.
 */
#include "reports/OrderLineRules.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Text.h"

#include <optional>
#include <vector>

namespace selvane::reports {
namespace {

// One entry of the break-up: a priced option or a standard item.
struct Entry {
    std::string code;
    // Tells whether the text shows a price or "Std". The code alone cannot decide this: F1 is
    // priced as an option but standard as a range default.
    bool priced = false;
};

// The motor of a QBRA line: the motor options in order; without one, the standard motor unless a special
// motor (sq6 ... sq10) was asked for.
std::optional<Entry> QbraMotor(const ConsolidatedLine& line) {
    if (line.Opt(5)) return Entry{"A5", false};
    if (line.Opt(6)) return Entry{"A6", false};
    if (line.Opt(7)) return Entry{"B5", true};
    if (line.Opt(8)) return Entry{"B6", true};
    for (int flag = 6; flag <= 10; ++flag) {
        if (line.Sq(flag)) return std::nullopt;
    }
    return Entry{"A5", false};
}

// A chosen option wins over the default of the range, and the lowest flag wins if several are set.
// "CE" here is a value of the line's range, not the CE mark of the break-up.
std::optional<Entry> QbraFilter(const ConsolidatedLine& line) {
    if (line.Opt(2)) return Entry{"F1", true};
    if (line.Opt(3)) return Entry{"G2", true};
    if (line.Opt(4)) return Entry{"F2", true};
    const std::string range = rt::Trim(line.range);
    if (range == "CB") return Entry{"G1", false};
    if (range == "CE" || range == "VC" || range == "VE") return Entry{"F1", false};
    return std::nullopt;
}

// Unlike the QBRA rule this one gives an entry for every line, falling back to the standard A5.
std::optional<Entry> QdruMotor(const ConsolidatedLine& line) {
    if (line.Opt(3)) return Entry{"B5", true};
    if (line.Opt(4)) return Entry{"B6", true};
    return Entry{"A5", false};
}

std::optional<Entry> QdruFilter(const ConsolidatedLine& line) {
    if (line.Opt(2)) return Entry{"F2", true};
    return std::nullopt;
}

} // namespace

std::string_view OptionItemOfCode(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kItems[] = {
        {"E", "Extended Drain Pan"}, {"F1", "6mm Nylon Filter media with Rail"},
        {"G2", "27mm Filter Rail"},  {"F2", "25mm Al Filter media with Rail"},
        {"B5", "IP54 50 Hz."},       {"B6", "IP54 60 Hz."},
        {"CE", "CE MARK"},
    };
    for (const auto& [known, item] : kItems) {
        if (known == code)
            return item;
    }
    return "";
}

std::string_view SeriesCode(OrderSeries series) {
    switch (series) {
    case OrderSeries::QBRA: return "QBRA";
    case OrderSeries::QDRU: return "QDRU";
    case OrderSeries::KRVE: return "KRVE";
    }
    return "";
}

// Any series other than QBRA follows the QDRU rules. `price` is called for priced entries only.
OrderLineCodes OrderLineCodesOf(OrderSeries series, const ConsolidatedLine& line, const OptionPriceOf& price) {
    const bool qbra = series == OrderSeries::QBRA;
    OrderLineCodes codes;
    std::vector<Entry> entries;
    const Entry drainPan = line.Opt(1) ? Entry{"E", true} : Entry{"X", false};
    codes.drainPan = drainPan.code;
    // The drain pan is added for every line, so the text built below is never empty when its last
    // character is removed.
    entries.push_back(drainPan);
    if (const auto motor = qbra ? QbraMotor(line) : QdruMotor(line)) {
        codes.motor = motor->code;
        entries.push_back(*motor);
    }
    if (const auto filter = qbra ? QbraFilter(line) : QdruFilter(line)) {
        codes.filter = filter->code;
        entries.push_back(*filter);
    }
    if (!qbra && line.Opt(5)) {
        entries.push_back({"CE", true});
    }

    std::string text;
    for (const Entry& entry : entries) {
        // The price is looked up under "CE" while the text shows "CE MARK". A QDRU line with
        // options 1 and 5, priced 40 and 25, reads "E [40]+A5 [Std]+CE MARK [25]" after the
        // leading blanks.
        const std::string label = entry.code == "CE" ? "CE MARK" : entry.code;
        text += label + " [" + (entry.priced ? rt::CStr(price(entry.code)) : std::string("Std")) + "]+";
    }
    text.pop_back(); // the last "+"
    codes.breakUp = "   " + text;
    return codes;
}

} // namespace selvane::reports

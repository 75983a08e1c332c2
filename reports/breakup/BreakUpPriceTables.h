#pragma once
// The price look-ups of the price break-ups on the tables of the book that priced a unit (BookItemTables):
// each item priced from them as the unit's pricing priced it, with what a break-up shows of a missing price.

#include "reports/breakup/BreakUpLines.h"
#include "selection/pricing/BookItemTables.h"
#include "selection/pricing/PriceMessages.h"

#include <optional>

namespace selvane::reports {

class BreakUpPriceTables : public BreakUpPriceBook {
public:
    // A QDRU or ZOLT special request whose row has an empty price or 0 counts 0 and brings up the
    // missing-price message through `messages`; a row the table lacks has no price.
    BreakUpPriceTables(selection::BookItemTables& tables, selection::PriceMessages& messages)
        : tables_(tables), messages_(messages) {}

    std::optional<float> OptionPrice(std::string_view code, const engine::UnitRecord& unit) override;
    std::optional<float> RequestPrice(const selection::SqRule& rule, const engine::UnitRecord& unit) override;
    std::optional<float> KrveOptionPrice(std::string_view code, const engine::UnitRecord& unit) override;
    selection::PriceBook Rules() const override { return tables_.Book(); }

private:
    selection::BookItemTables& tables_;
    selection::PriceMessages& messages_;
};

} // namespace selvane::reports

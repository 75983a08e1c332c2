#pragma once
// Typed entries as the reports write them, and what a cell holds afterwards: the table of the entry test
// and of the file round trip.

#include "platform/workbook/Value.h"

#include <ostream>
#include <vector>

namespace selvane::workbook::testing {

// A typed entry and what the cell holds afterwards: a number, a text, a formula in the file's form, or
// nothing.
struct EntryCase {
    const char* name;
    const char* typed;
    ValueKind kind;
    double number;
    const char* text; // the text, or the formula for a formula entry
    bool formula = false;
};

inline void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

inline const std::vector<EntryCase>& TypedEntries() {
    static const std::vector<EntryCase> entries = {
        EntryCase{"UnchosenRequestPrice", "0.0", ValueKind::Number, 0, ""},
        EntryCase{"PaddedListPrice", "1200      ", ValueKind::Number, 1200, ""},
        EntryCase{"LeadingBlanks", "   45.5", ValueKind::Number, 45.5, ""},
        EntryCase{"GroupedThousands", "1,250.5", ValueKind::Number, 1250.5, ""},
        EntryCase{"Exponent", "-3E2", ValueKind::Number, -300, ""},
        EntryCase{"PlusSign", "+5", ValueKind::Number, 5, ""},
        EntryCase{"NoWholePart", ".25", ValueKind::Number, 0.25, ""},
        EntryCase{"GridText", "0.125", ValueKind::Number, 0.125, ""},
        EntryCase{"PriceOnRequest", "SQ", ValueKind::Text, 0, "SQ"},
        EntryCase{"DateStaysText", "12-03-2025", ValueKind::Text, 0, "12-03-2025"},
        EntryCase{"SlashDateStaysText", "12/03/2025", ValueKind::Text, 0, "12/03/2025"},
        EntryCase{"BadGroupingStaysText", "1,2", ValueKind::Text, 0, "1,2"},
        EntryCase{"CommaDecimalStaysText", "12,5", ValueKind::Text, 0, "12,5"},
        EntryCase{"NumberWithUnitStaysText", "45 Pa", ValueKind::Text, 0, "45 Pa"},
        EntryCase{"BlanksStayText", "   ", ValueKind::Text, 0, "   "},
        EntryCase{"TooLargeStaysText", "1E400", ValueKind::Text, 0, "1E400"},
        EntryCase{"ContractNumberWithBlanks", "C-104          ", ValueKind::Text, 0, "C-104          "},
        EntryCase{"EmptyClears", "", ValueKind::Empty, 0, ""},
        EntryCase{"LowerCaseSum", "=sum(J6,K6)", ValueKind::Empty, 0, "SUM(J6,K6)", true},
        EntryCase{"SumWithBlanks", "=Sum( b30: u30)", ValueKind::Empty, 0, "SUM(B30:U30)", true},
        EntryCase{"ProductWithBlanks", "= P6* Q6", ValueKind::Empty, 0, "P6*Q6", true},
        EntryCase{"RangeWithBlanks", "= SUM( E6 : I6)", ValueKind::Empty, 0, "SUM(E6:I6)", true},
        EntryCase{"ListWithBlanks", "= SUM( D6 , J6 , U6)", ValueKind::Empty, 0, "SUM(D6,J6,U6)", true},
        EntryCase{"TotalsRow", "=sum(i6:i25)", ValueKind::Empty, 0, "SUM(I6:I25)", true},
        EntryCase{"QuotedTextKept", "=IF(A1=\"sq  x\",1,2)", ValueKind::Empty, 0, "IF(A1=\"sq  x\",1,2)",
                  true},
        EntryCase{"IntersectionBlankKept", "=SUM(a1:b5 b2:c3)", ValueKind::Empty, 0, "SUM(A1:B5 B2:C3)",
                  true}};
    return entries;
}

} // namespace selvane::workbook::testing

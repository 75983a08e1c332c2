#pragma once
// One row of the order work table tblConsolidate: the selected units of one model designation and one
// special-request text, with their quantities added up; every other column is that of the first of them in
// the unit file. Texts keep the blank padding of the unit record's members.

#include <array>
#include <string>

namespace selvane::reports {

struct ConsolidatedLine {
    std::string model;    // size code, 2 characters
    std::string noman;    // model designation, 38 characters; its first four the series code
    std::string Type;     // "Std" or "DC ", 3 characters
    std::string range;    // 2 characters
    std::string CoilType; // "CC" cooling only, "HC" cooling and heating
    std::array<bool, 8> opt{};        // Opt1 ... opt8 (opt[0] is Opt1)
    std::array<bool, 18> sq{};        // sq1 ... sq18 (sq[0] is sq1)
    std::string UnitMLP;  // list-price texts, 10 characters each ("SQ": price on request)
    std::string OptMLP;
    std::string SQMlp;
    std::string Hand;     // "Left  " or "Right "
    int qty = 0;          // the sum over the line's units
    std::string sqdetails; // the special-request codes joined by ", "
    std::string rows;      // the coil rows as the designation names them: "3", "4", or with heating "A", "B"
    std::string ps;        // power-supply text, 15 characters
    std::string sped;      // KRVE: the fan speed, 6 characters; empty for the other series

    bool Opt(int number) const { return opt.at(number - 1); }
    bool Sq(int number) const { return sq.at(number - 1); }
};

} // namespace selvane::reports

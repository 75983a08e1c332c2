/*
 * Puts together the model designations of the catalogue. For QBRA an existing model text is cut at
 * fixed positions and new pieces are set in, so the results depend on the layout of that text.
 * QDRU, ZOLT and KRVE codes are built up from separate fields instead. The functions that give
 * QBRA pieces return an empty text for a choice they do not know, and the model then keeps what it
 * has at that place.
 */
#include "catalogue/CatalogueModelCode.h"

#include "engine/records/TypeCode.h"
#include "platform/runtime/Text.h"

namespace selvane::catalogue {

// The closing blank belongs to the three-character piece. "8mm Rail" has no piece here, so the
// model stays unchanged for it.
std::string QbraFilterCode(std::string_view filterType) {
    if (filterType == "Nylon")
        return "F1 ";
    if (filterType == "Aluminum")
        return "F2 ";
    if (filterType == "27mm Rail")
        return "G2 ";
    return "";
}

// Each piece starts with the blank that parts it from the filter code. The frequency matters only
// for "IP20" and, outside region "E", for "IP54".
std::string QbraMotorCode(std::string_view ip, std::string_view regionCode, bool fiftyHz) {
    const bool europe = regionCode == "E";
    if (ip == "IP20")
        return fiftyHz ? " A5 L" : " A6 L";
    if (ip == "IP23")
        return europe ? " E5 L" : " SQ [IP23] L";
    if (ip == "IP42")
        return " SQ [IP42] L";
    if (ip == "IP54") {
        if (europe)
            return " E6 L";
        return fiftyHz ? " B5 L" : " B6 L";
    }
    return "";
}

std::string QbraARowCode(std::string_view filterType) {
    if (filterType == "Nylon")
        return "A X F1 ";
    if (filterType == "Aluminum")
        return "A X F2 ";
    if (filterType == "8mm Rail")
        return "A X G1 ";
    if (filterType == "27mm Rail")
        return "A X G2 ";
    return "";
}

std::string QbraCatalogueDesignation(std::string_view model, QbraDesignation rule,
                                     std::string_view filterType, std::string_view ip,
                                     std::string_view regionCode, bool fiftyHz) {
    std::string designation(model);
    if (rule == QbraDesignation::ARow) {
        const std::string code = QbraARowCode(filterType);
        // 14 characters, a piece of 7 and the last 4 make 25. Characters after the 14th are lost
        // except those 4, and the motor choice has no part in this rule.
        if (!code.empty())
            designation = rt::Left(designation, 14) + code + rt::Right(designation, 4);
        return designation;
    }
    const std::string filterCode = QbraFilterCode(filterType);
    // The piece takes places 19 to 21, between the first 18 characters and the last 4.
    if (!filterCode.empty())
        designation = rt::Left(designation, 18) + filterCode + rt::Right(designation, 4);
    if (rule == QbraDesignation::FilterThenMotor) {
        const std::string motorCode = QbraMotorCode(ip, regionCode, fiftyHz);
        // Keeps 20 characters, so "F1 " loses its blank and the motor piece brings its own: "F1"
        // and " A5 L" give "F1 A5 L". The filter must come first: in the other order, its step
        // would cut " SQ [IP23] L" down to "3] L".
        if (!motorCode.empty())
            designation = rt::Left(designation, 20) + motorCode;
    }
    return designation;
}

std::string QbraOtherRangeDesignation(std::string_view model, std::string_view range) {
    // The range takes the place of the two characters after the 11th. With a two-letter range the
    // parts add up to 11 + 2 + 4 + 3 + 5 = 25 characters.
    return rt::Left(model, 11) + rt::Trim(range) + rt::Mid(model, 14, 4) + " F1" + rt::Right(model, 5);
}

std::string CatalogueModelCode(std::string_view series, std::string_view range, std::string_view size,
                               std::string_view coil, std::string_view type, std::int16_t rows,
                               std::string_view filterCode, std::string_view electricalCode,
                               const DesignationWindow& window) {
    const std::string code = rt::Trim(series);
    // A type without a code is written as "DC".
    const std::string design = engine::TypeCodeOf(type).value_or("DC");
    const std::string rowsNumber = std::to_string(rows);
    // Stays empty for any other series, QBRA included, so callers must be ready for an empty code.
    std::string text;
    if (code == "QDRU") {
        // With coil "CC" the row number is written; any other coil takes the rows text of the
        // window, which may be a letter.
        text = "QDRU " + rt::Trim(size) + " " + design + " " + std::string(range) + " " +
               (rt::Trim(coil) == "CC" ? rowsNumber : window.rowsText) + " X " + std::string(filterCode) + " " +
               std::string(electricalCode) + " L";
    } else if (code == "ZOLT") {
        text = "ZOLT SI GI " + rt::Trim(size) + " " + design + " " + std::string(range) + " " + rowsNumber +
               " Al SH X " + std::string(filterCode) + " " + std::string(electricalCode) + "  L";
    } else if (code == "KRVE") {
        // Rows, coil, filter and electrical code are not used. The frequency piece has its own
        // blank, so two blanks follow the design code, as in "DC  A5".
        text = "KRVE " + std::string(range) + " " + std::string(size) + " " + design + " " +
               (window.fiftyHertz ? " A5" : " A6");
    }
    return text;
}

std::string SheetModelCode(std::string_view series, std::string_view range, std::string_view size,
                           std::string_view coil, std::string_view type, std::int16_t rows,
                           std::string_view filterCode, std::string_view electricalCode) {
    // Passes a default window, so the QDRU rows text for coils other than "CC" and the KRVE
    // frequency come from its defaults, not from a choice of the engineer.
    return CatalogueModelCode(series, range, size, coil, type, rows, filterCode, electricalCode, {});
}

} // namespace selvane::catalogue

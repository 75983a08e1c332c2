/*
 * Builds the comma-led list of printed option names for a unit. OptionDescription picks the table
 * function for the unit's series, and that function hands its flags one by one to a NameList,
 * which appends to a single growing text. The order of those calls is therefore the order on the
 * sheet. Heater names also need a power text, which the list fetches through a function given to
 * it at construction, on demand and then remembered.
 */
#include "printing/content/OptionDescription.h"

#include "printing/content/HeaterWattage.h"
#include "printing/content/SheetUnit.h"

#include <functional>
#include <optional>

namespace selvane::printing {

namespace {

using Unit = engine::UnitRecord;

// Appends "," and `name` for every condition that holds; heater names ask for the power when they need it.
class NameList {
public:
    // The function is stored here and not called; whatever it refers to must live as long as the
    // list.
    explicit NameList(std::function<std::string()> heaterPower) : heaterPower_(std::move(heaterPower)) {}

    void Add(bool condition, std::string_view name) {
        if (condition) {
            text_ += ',';
            text_ += name;
        }
    }
    // "<name> [" + heater power + " ]": the power ends in " W]", so the name ends in "W] ]".
    void AddHeater(bool condition, std::string_view name) {
        // The test has to stand out here as well as in Add: arguments are evaluated before a call,
        // so without it the power would be looked up even for a heater that is not chosen.
        if (condition) {
            Add(true, std::string(name) + " [" + HeaterPower() + " ]");
        }
    }
    // Callable only on an rvalue, because it moves the text out and leaves the list spent.
    std::string Text() && { return std::move(text_); }

private:
    // The first heater runs the look-up and later ones reuse its text, so sq11 and sq12 together
    // cost one look-up. If the look-up throws, nothing is remembered and the exception passes
    // through to the caller.
    const std::string& HeaterPower() {
        if (!power_) {
            power_ = heaterPower_();
        }
        return *power_;
    }

    std::function<std::string()> heaterPower_;
    std::optional<std::string> power_;
    std::string text_;
};

void QbraNames(const Unit& u, std::string_view regionCode, NameList& names) {
    // The extended pan in stainless steel is sq17, or sq16 together with the extended pan; the order form
    // prices that pair so, and the sheet names it alike.
    const bool stainlessPan = Sq(u, 16) || Sq(u, 17);
    // The two extended names exclude each other. Opt 1 with sq16 gives the stainless one here, and
    // Opt 1 without sq16 or sq17 gives the plain one.
    names.Add(Opt(u, 1) && stainlessPan, "Extended Stainless Steel Drain Pan");
    names.Add(Opt(u, 1) && !stainlessPan, "Extended Drain Pan");
    names.Add(Opt(u, 2), "6mm Nylon Filter media");
    names.Add(Opt(u, 3), "27mm Filter Rail");
    names.Add(Opt(u, 4), "25mm Al Filter media");
    // Uses the same region test as QbraRating in MotorIpRating.cpp; change both together, or the
    // option name and the motor rating will disagree.
    names.Add(Opt(u, 5), regionCode == "E" ? "IP23 50 Hz." : "IP20 50 Hz.");
    names.Add(Opt(u, 6), "IP20 60 Hz.");
    names.Add(Opt(u, 7), "IP54 50 Hz.");
    names.Add(Opt(u, 8), "IP54 60 Hz.");
    names.Add(Sq(u, 1), "Blue Fin");
    names.Add(Sq(u, 2), "Gold Fin");
    names.Add(Sq(u, 3), "Copper Fin");
    names.Add(Sq(u, 4), "6mm PE Return Plenum Insulation");
    names.Add(Sq(u, 5), "Inlet Duct Flange");
    names.Add(Sq(u, 6), "IP23 50 Hz");
    names.Add(Sq(u, 7), "IP23 60 Hz");
    names.Add(Sq(u, 8), "IP42 50 Hz");
    names.Add(Sq(u, 9), "IP42 60 Hz");
    names.Add(Sq(u, 10), "127v/1 Ph/60 Hz [1P20]");
    names.AddHeater(Sq(u, 11), "Heater Element 220v/50 Hz");
    names.AddHeater(Sq(u, 12), "Heater Element 220v/60 Hz");
    names.AddHeater(Sq(u, 13), "Heater Element 127v/60 Hz");
    names.Add(Sq(u, 14), "Extra Terminal Box (for Heater)");
    names.Add(Sq(u, 15), "Powder Coating for Casing");
    // Left out when Opt 1 is set, since sq16 has then already been named as part of the extended
    // pan at the top of the list.
    names.Add(Sq(u, 16) && !Opt(u, 1), "Stainless Steel Drain Pan");
}

void QdruNames(const Unit& u, NameList& names) {
    // The QDRU stainless steel drain pan is sq7; with the extended pan it makes the extended one.
    names.Add(Opt(u, 1) && !Sq(u, 7), "Extended Drain Pan");
    // Opt 1 and sq7 yield exactly one pan name between them: the plain extended pan for Opt 1
    // alone, this one for both, and the last entry of the list for sq7 alone.
    names.Add(Opt(u, 1) && Sq(u, 7), "Stainless St. Extended Drain Pan");
    names.Add(Opt(u, 2), "25mm Al Filter media with Rail");
    names.Add(Opt(u, 3), "IP54 50 Hz.");
    names.Add(Opt(u, 4), "IP54 60 Hz.");
    names.Add(Opt(u, 5), "CE MARK");
    names.Add(Sq(u, 1), "Blue Fin");
    names.Add(Sq(u, 2), "Gold Fin");
    names.Add(Sq(u, 3), "Copper Fin");
    names.AddHeater(Sq(u, 4), "Heater Element 220v/50 Hz with Terminal Box");
    names.AddHeater(Sq(u, 5), "Heater Element 220v/60 Hz with Terminal Box");
    names.Add(Sq(u, 6), "Powder Coating for Casing");
    names.Add(Sq(u, 7) && !Opt(u, 1), "Stainless Steel Drain Pan");
}

void ZoltNames(const Unit& u, NameList& names) {
    names.Add(Opt(u, 1), "Double Insulation (12mm PE Foam)");
    names.Add(Opt(u, 2), "Epoxy Paint (Casing)");
    names.Add(Opt(u, 3), "Blue Fin");
    names.Add(Opt(u, 4), "Heresite Fin");
    names.Add(Opt(u, 5), "Copper Fin");
    names.Add(Opt(u, 6), "Copper Header");
    names.Add(Opt(u, 7), "Extended Drain Pan");
    names.Add(Opt(u, 8), "Stainless Steel Drain Pan");
    names.Add(Opt(u, 9), "25mm Rail Only (For 8mm Nylon Filter)");
    names.Add(Opt(u, 10), "8mm Nylon Filter media with rail");
    names.Add(Opt(u, 11), "23mm Al Filter media with Rail");
    names.Add(Opt(u, 12), "IP54 50 Hz.");
    names.Add(Opt(u, 13), "IP54 60 Hz.");
    // Added as a plain name, so a ZOLT unit never triggers the heater power look-up.
    names.Add(Opt(u, 14), "Electric Heater");
}

void KrveNames(const Unit& u, NameList& names) {
    // The meaning of an option number depends on the range: Opt 1 is the carbon filter on "HW" but
    // the 2 way valve elsewhere, so the valves sit one number higher on "HW".
    if (AsStored(u.range, stored::kRange) == "HW") {
        names.Add(Opt(u, 1), "Carbon Filter");
        names.Add(Opt(u, 2), "2 Way Valve");
        names.Add(Opt(u, 3), "3 Way Valve");
    } else {
        names.Add(Opt(u, 1), "2 Way Valve");
        names.Add(Opt(u, 2), "3 Way Valve");
    }
}

} // namespace

std::string OptionDescription(const engine::UnitRecord& unit, std::string_view regionCode,
                              const std::filesystem::path& programFolder) {
    // The lambda captures the arguments by reference, which holds because the list lives and dies
    // inside this call.
    NameList names([&] { return HeaterWattage(programFolder, unit.model, unit.series); });
    switch (SheetSeries(unit)) {
    case selection::Series::QBRA:
        QbraNames(unit, regionCode, names);
        break;
    case selection::Series::QDRU:
        QdruNames(unit, names);
        break;
    case selection::Series::ZOLT:
        ZoltNames(unit, names);
        break;
    case selection::Series::KRVE:
        KrveNames(unit, names);
        break;
    case selection::Series::Other:
        break;
    }
    return std::move(names).Text();
}

} // namespace selvane::printing

/*
 * Tests a unit's flags against a list of rules for its series and reports the first one that
 * holds. Each rule pairs a test with a notice for the unit windows and, where the project defaults
 * are tested too, one for the project window. The order of the rules decides which message appears
 * when several conflicts exist at once. Slot numbers have the meaning given by the series' flag
 * table, so a slot changed there must be changed here.
 */
#include "selection/options/OptionConflicts.h"

#include "platform/runtime/Text.h"
#include "selection/options/Series.h"

#include <span>
#include <vector>

namespace selvane::selection {

namespace {

// The test is a plain function pointer, so a rule's lambda cannot capture anything and must decide
// from the flags alone.
struct ConflictRule {
    bool (*holds)(const OptionFlags&);
    Notice unitWindow;
    std::optional<Notice> projectWindow; // none: the project defaults are not tested against this rule
};

// At least two of the flags are set.
bool AnyTwo(IntegerFlag a, IntegerFlag b, IntegerFlag c) {
    // Each flag is reduced to bool before the sum, so a stored -1 counts as 1; two set flags give
    // 1 + 1 + 0 = 2 and the test holds.
    return int{static_cast<bool>(a)} + int{static_cast<bool>(b)} + int{static_cast<bool>(c)} >= 2;
}

constexpr std::string_view kFilter = "Conflict : Please check Filter & Filter Rail Options";
constexpr std::string_view kMotorOptions = "Conflict : Please check Motor Options";
constexpr std::string_view kMotorOptionSq = "Conflict : Please check Motor Option & SQ";
constexpr std::string_view kMotorSqs = "Conflict : Please check Motor SQ's ";
constexpr std::string_view kCoilSqsLower = "Conflict : Please check coil SQ's";

Notice Critical(std::string_view text) {
    return {std::string(text), NoticeIcon::Critical};
}
Notice Informative(std::string_view text) {
    return {std::string(text), NoticeIcon::Information};
}
// For rules whose wording is the same in both windows; the icon alone differs, critical for the
// unit window and informative for the project window.
ConflictRule Same(bool (*holds)(const OptionFlags&), std::string_view text) {
    return {holds, Critical(text), Informative(text)};
}

// Built on first use and kept for the run, as the notices own their strings. With Opt5, Opt7 and
// sq6 set, three rules hold, but the user sees the motor options message because that rule stands
// first.
const std::vector<ConflictRule>& QbraRules() {
    static const std::vector<ConflictRule> rules = {
        Same([](const OptionFlags& f) { return AnyTwo(f.Opt(2), f.Opt(3), f.Opt(4)); }, kFilter),
        Same([](const OptionFlags& f) { return f.Opt(5) && f.Opt(7); }, kMotorOptions),
        Same([](const OptionFlags& f) { return f.Opt(5) && (f.Sq(6) || f.Sq(8)); }, kMotorOptionSq),
        Same([](const OptionFlags& f) { return f.Opt(6) && f.Opt(8); }, kMotorOptions),
        Same([](const OptionFlags& f) { return f.Opt(6) && (f.Sq(7) || f.Sq(9)); }, kMotorOptionSq),
        Same([](const OptionFlags& f) { return f.Opt(7) && (f.Sq(6) || f.Sq(8)); }, kMotorOptionSq),
        Same([](const OptionFlags& f) { return f.Opt(8) && (f.Sq(7) || f.Sq(9)); }, kMotorOptionSq),
        Same([](const OptionFlags& f) { return AnyTwo(f.Sq(1), f.Sq(2), f.Sq(3)); }, kCoilSqsLower),
        Same([](const OptionFlags& f) { return f.Sq(6) && f.Sq(8); }, kMotorSqs),
        Same([](const OptionFlags& f) { return f.Sq(7) && f.Sq(9); }, kMotorSqs),
        Same([](const OptionFlags& f) { return f.Sq(10) && f.Sq(12); },
             "Conlict : Please check Power Supply & Heater SQ's"),
        {[](const OptionFlags& f) { return f.Sq(13) && !f.Sq(10); },
         Critical("Conflict : Invalid selection of Heater SQ"),
         Notice{"Conflict : Invalid selection of Heater SQ", NoticeIcon::None}},
        // Only the unit windows refuse a terminal box without a heater; the project defaults may hold one.
        {[](const OptionFlags& f) { return f.Sq(14) && !f.Sq(11) && !f.Sq(12) && !f.Sq(13); },
         Critical("Conflict : Invalid selection of Terminal Box without Heater Element"), std::nullopt},
    };
    return rules;
}

// QDRU has no motor special requests, so only its coil rule applies.
const std::vector<ConflictRule>& QdruRules() {
    static const std::vector<ConflictRule> rules = {
        {[](const OptionFlags& f) { return AnyTwo(f.Sq(1), f.Sq(2), f.Sq(3)); },
         Critical("Conflict : Please check Coil SQ's"), Informative(kCoilSqsLower)},
    };
    return rules;
}

// Coatings and filters are options in this series, so the tests read Opt slots where the QBRA
// coating rule reads sq slots.
const std::vector<ConflictRule>& ZoltRules() {
    static const std::vector<ConflictRule> rules = {
        {[](const OptionFlags& f) { return AnyTwo(f.Opt(3), f.Opt(4), f.Opt(5)); },
         Critical("Conflict : Please check Coil Options"),
         Informative("Conflict : Please check coil Options")},
        {[](const OptionFlags& f) { return AnyTwo(f.Opt(9), f.Opt(10), f.Opt(11)); }, Critical(kFilter),
         Informative("Conflict : Please check Filter & Rail Options")},
    };
    return rules;
}

// The span points into the static rule lists, so it outlives the call; an empty span means the
// series has no rules.
std::span<const ConflictRule> RulesOf(Series series) {
    switch (series) {
    case Series::QBRA:
        return QbraRules();
    case Series::QDRU:
        return QdruRules();
    case Series::ZOLT:
        return ZoltRules();
    case Series::KRVE:
    case Series::Other:
        break;
    }
    return {};
}

} // namespace

ConflictCheck CheckOptionConflicts(const OptionFlags& flags, std::string_view series,
                                   ConflictVariant variant) {
    const Series code = SeriesFromCode(rt::Trim(series));
    const auto rules = RulesOf(code);
    // Without rules the answer depends on the window: the project window gets true, the unit
    // window false with no notice. A caller must therefore not expect a notice with each false.
    if (rules.empty()) {
        return {variant == ConflictVariant::ProjectWindow, std::nullopt};
    }
    for (const ConflictRule& rule : rules) {
        // A rule without a project notice is skipped for the project window, which also keeps the
        // dereference below from reaching an empty optional. A QBRA terminal box (sq14) with no
        // heater is thus reported to the unit window and passed over for the project defaults.
        const bool tested = variant == ConflictVariant::UnitWindow || rule.projectWindow.has_value();
        if (tested && rule.holds(flags)) {
            return {false, variant == ConflictVariant::UnitWindow ? rule.unitWindow : *rule.projectWindow};
        }
    }
    return {true, std::nullopt};
}

} // namespace selvane::selection

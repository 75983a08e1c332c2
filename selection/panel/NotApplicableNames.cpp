/*
 * Collects the names that list refills dropped and later turns them into messages, one for each
 * cause that still has names to report. Add splits the joined text into single entries, and
 * Messages filters them against the lists shown now and joins them again for NotApplicableMessage.
 * Messages changes nothing, so the names stay held until Clear.
 */
#include "selection/panel/NotApplicableNames.h"

#include "platform/runtime/Text.h"
#include "selection/panel/ExecuteQuestions.h"

#include <algorithm>

namespace selvane::selection {

namespace {

constexpr std::string_view kNameSeparator = ", ";

} // namespace

void NotApplicableNames::Add(FlagKind list, std::string_view names, DropCause cause) {
    // A name starts behind a separator, so text before the first one is passed over. For ", A, B"
    // the first pass finds the next separator at 3 and cuts "A"; the second finds none, takes the
    // rest, "B", and ends the loop.
    for (std::size_t at = names.find(kNameSeparator); at != std::string_view::npos;) {
        const std::size_t start = at + kNameSeparator.size();
        at = names.find(kNameSeparator, start);
        const std::string text =
            rt::Trim(names.substr(start, at == std::string_view::npos ? at : at - start));
        // The list kind is part of the comparison: the same text can be held once as an option and
        // once as a special request.
        const bool held = std::any_of(names_.begin(), names_.end(), [&](const Name& name) {
            return name.list == list && name.text == text;
        });
        if (!held && !text.empty()) {
            names_.push_back({list, text, cause});
        }
    }
}

std::vector<std::string> NotApplicableNames::Messages(std::string_view rangeText, std::string_view supplyText,
                                                      const CheckList& options,
                                                      const CheckList& specialRequests) const {
    std::vector<std::string> messages;
    for (const DropCause cause : {DropCause::Range, DropCause::Supply}) {
        std::string optionNames;
        std::string requestNames;
        for (const Name& name : names_) {
            const bool option = name.list == FlagKind::Option;
            if (name.cause != cause || (option ? options : specialRequests).Find(name.text)) {
                continue;
            }
            (option ? optionNames : requestNames) += std::string(kNameSeparator) + name.text;
        }
        const std::string heading =
            cause == DropCause::Range ? RangeHeading(rangeText) : SupplyHeading(supplyText);
        // With no names left for this cause both strings are empty and no message comes back, so
        // the heading built above is dropped.
        if (auto message = NotApplicableMessage(heading, optionNames, requestNames)) {
            messages.push_back(std::move(*message));
        }
    }
    return messages;
}

} // namespace selvane::selection

/*
 * Gathers messages while a command runs and turns them into texts at its end. Inform and
 * InformAbout both go through Entry, which keeps one entry per message text in order of first
 * arrival. Take writes the entries out and empties the list for the next command.
 */
#include "engine/messages/CommandMessages.h"

#include <algorithm>

namespace selvane::engine {

CommandMessages::Gathered& CommandMessages::Entry(std::string_view message) {
    const auto found = std::find_if(gathered_.begin(), gathered_.end(),
                                    [message](const Gathered& entry) { return entry.message == message; });
    if (found != gathered_.end()) {
        return *found;
    }
    // The reference points into gathered_ and may dangle once another entry is added, so callers
    // must use it at once.
    return gathered_.emplace_back(Gathered{std::string(message), {}});
}

void CommandMessages::Inform(std::string_view message) {
    Entry(message);
}

void CommandMessages::InformAbout(std::string_view message, std::string_view about) {
    std::vector<std::string>& abouts = Entry(message).abouts;
    if (!about.empty() && std::find(abouts.begin(), abouts.end(), about) == abouts.end()) {
        abouts.emplace_back(about);
    }
}

std::vector<std::string> CommandMessages::Take(std::string_view command) {
    std::vector<std::string> texts;
    for (const Gathered& entry : gathered_) {
        std::string text = entry.message;
        // With the command "page 3" and two things the line reads "It concerns page 3: size 06 at
        // High speed, size 08 at High speed."; with neither, the message stands alone.
        if (!command.empty() || !entry.abouts.empty()) {
            text += "\nIt concerns ";
            text += command;
            if (!command.empty() && !entry.abouts.empty()) {
                text += ": ";
            }
            for (std::size_t i = 0; i < entry.abouts.size(); ++i) {
                text += (i == 0 ? "" : ", ") + entry.abouts[i];
            }
            text += '.';
        }
        texts.push_back(std::move(text));
    }
    gathered_.clear();
    return texts;
}

} // namespace selvane::engine

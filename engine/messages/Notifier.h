#pragma once
// Information messages that the core has for the engineer while it calculates ("Please check the ESP.").
// The core shows nothing itself: the windows pass an implementation that gathers the messages of one
// command (CommandMessages) and shows each once with the information icon and the application title; tests
// record the messages.

#include <string_view>

namespace selvane::engine {

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Inform(std::string_view message) = 0;
    // A message about one thing the command worked on, such as "size 06 at High speed"; a receiver that
    // gathers the messages of a command names these things with the message. Others take the message alone.
    virtual void InformAbout(std::string_view message, std::string_view about) {
        static_cast<void>(about);
        Inform(message);
    }
};

} // namespace selvane::engine

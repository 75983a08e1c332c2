#pragma once
// The information messages of one command of the engineer (a search, a pick, a catalogue page), gathered
// while it runs so that each is told once when it ends, naming the things it concerned:
//   Please check the ESP.
//   It concerns size 06 at High speed, size 08 at High speed.

#include "engine/messages/Notifier.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::engine {

class CommandMessages : public Notifier {
public:
    void Inform(std::string_view message) override;
    void InformAbout(std::string_view message, std::string_view about) override;

    // Each message gathered, once, in the order it first came, with the things it concerned; `command`
    // names what the command worked on as a whole (such as a catalogue page), or nothing. Forgets them.
    std::vector<std::string> Take(std::string_view command = {});

private:
    struct Gathered {
        std::string message;
        std::vector<std::string> abouts;
    };
    Gathered& Entry(std::string_view message);

    std::vector<Gathered> gathered_;
};

} // namespace selvane::engine

#pragma once
// The way on when a change of the unit file meets a file that ends in a cut-off record.

#include "engine/records/CutOffRecord.h"
#include "engine/records/ProjectFiles.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace selvane::selection {

// The question that offers to move the cut-off record into `setAside` and go on.
QString CutOffRecordQuestion(const engine::CutOffUnitFile& refusal, const std::filesystem::path& setAside);

// Runs `change`, a change of the project's unit file. When the unit file ends in a cut-off record (a power
// cut during an add), `ask` puts CutOffRecordQuestion to the engineer (true for Yes): Yes moves the record
// aside (engine::SetAsideCutOffRecord) and runs the change again; No leaves everything as it is and gives
// nothing.
template <typename Change>
auto OverCutOffRecord(const engine::ProjectFiles& project, const std::function<bool(const QString&)>& ask,
                      const Change& change) -> std::optional<decltype(change())> {
    try {
        return change();
    } catch (const engine::CutOffUnitFile& refusal) {
        const std::filesystem::path setAside = engine::CutOffRecordPath(project);
        if (!ask(CutOffRecordQuestion(refusal, setAside))) {
            return std::nullopt;
        }
        engine::SetAsideCutOffRecord(project, setAside);
    }
    return change();
}

} // namespace selvane::selection

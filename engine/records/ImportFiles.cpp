#include "engine/records/ImportFiles.h"

#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/ProjectLock.h"

namespace selvane::engine {

namespace fs = std::filesystem;

std::vector<fs::path> ImportedFiles(const ProjectFiles& project) {
    return {project.UnitsPath(), project.HeaderPath()};
}

void SettleStoppedImport(const ProjectFiles& project) {
    if (AnyStaged(ImportedFiles(project)) && !HeaderFileGone(project)) {
        const ProjectLock lock(project); // settles it
    }
}

void SettleStoppedImportLocked(const ProjectFiles& project) {
    // A file that cannot be looked at is told as such: no import is said to be stopped because of it.
    if (HeaderFileGone(project) || !AnyStaged(ImportedFiles(project))) {
        return;
    }
    try {
        SettleStagedFiles(ImportedFiles(project));
    } catch (const RecordFileError& error) {
        throw RecordFileError("The import of the project \"" + project.Name() +
                              "\" that was stopped on the way could not be settled: " + error.what());
    }
}

} // namespace selvane::engine

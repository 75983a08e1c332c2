#include "engine/records/FilesReplacedTogether.h"

#include "engine/records/FilePresence.h"

#include <optional>
#include <system_error>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

bool IsStaged(const fs::path& target) {
    return FileIsThere(StagedPath(target));
}

// Removes the staged copy `staged` (`inject` sees StagedRemoval first); 0 when it is gone (or was never
// there), else the error that kept it.
int RemoveStaged(const fs::path& staged, const FailureInjector& inject = {}) {
    if (LookAtFile(staged).presence == FilePresence::NotThere) {
        return 0;
    }
    try {
        if (inject) {
            inject(ReplaceStep::StagedRemoval);
        }
    } catch (const std::system_error& failure) {
        return failure.code().value();
    }
    std::error_code error;
    fs::remove(staged, error);
    return error && error != std::errc::no_such_file_or_directory ? error.value() : 0;
}

// The file as it was before the change: its bytes, or none when it was not there.
std::optional<std::string> OldContents(const fs::path& path) {
    if (!FileIsThere(path)) {
        return std::nullopt;
    }
    return ReadFileContents(path);
}

void PutBack(const fs::path& path, const std::optional<std::string>& old) {
    if (old) {
        ReplaceFileContents(path, *old);
    } else {
        fs::remove(path);
    }
}

} // namespace

void ReplaceFilesTogether(const std::vector<NewFileContents>& files, const FilesFailureInjector& inject) {
    const auto stepsOf = [&inject](const fs::path& target) -> FailureInjector {
        if (!inject) {
            return {};
        }
        return [&inject, target](ReplaceStep at) { inject(target, at); };
    };
    // What is known before anything changes: a failure on the way is then undone without a look that may fail.
    std::vector<std::optional<std::string>> old;
    std::vector<fs::path> staged;
    for (const NewFileContents& file : files) {
        old.push_back(OldContents(file.target));
        staged.push_back(StagedPath(file.target));
    }
    std::size_t replaced = 0;
    try {
        for (const NewFileContents& file : files) {
            StageFileContents(file.target, file.contents, stepsOf(file.target));
        }
        for (const NewFileContents& file : files) {
            CommitStagedFile(file.target, stepsOf(file.target));
            ++replaced;
        }
    } catch (const std::exception& failure) {
        // The last file's staged copy goes first: without it nothing of this change is finished later. While
        // it stays, the next settling finishes the change, so nothing is undone and the others stay staged.
        if (const int kept = RemoveStaged(staged.back(), stepsOf(files.back().target)); kept != 0) {
            throw ChangeLeftStaged(std::string(failure.what()) + " The file \"" + staged.back().string() +
                                   "\" could not be removed (" +
                                   SystemErrorText(kept) +
                                   "), so the change stays staged: it is finished the next time these files "
                                   "are read or saved.");
        }
        for (std::size_t k = files.size() - 1; k-- > 0;) {
            RemoveStaged(staged[k], stepsOf(files[k].target));
        }
        std::string notRestored;
        while (replaced > 0) {
            --replaced;
            try {
                PutBack(files[replaced].target, old[replaced]);
            } catch (const std::exception& restore) {
                notRestored += " The file \"" + files[replaced].target.string() +
                               "\" could not be set back: " + restore.what();
            }
        }
        if (!notRestored.empty()) {
            throw RecordFileError(failure.what() + notRestored);
        }
        throw;
    }
}

bool AnyStaged(const std::vector<fs::path>& targets) {
    for (const fs::path& target : targets) {
        if (IsStaged(target)) {
            return true;
        }
    }
    return false;
}

void SettleStagedFiles(const std::vector<fs::path>& targets) {
    if (targets.empty()) {
        return;
    }
    if (IsStaged(targets.back())) {
        for (const fs::path& target : targets) {
            if (IsStaged(target)) {
                CommitStagedFile(target);
            }
        }
        return;
    }
    for (const fs::path& target : targets) {
        RemoveStaged(StagedPath(target));
    }
}

} // namespace selvane::engine

#include "engine/records/FilesReplacedTogether.h"

#include <optional>

namespace selvane::engine {

namespace fs = std::filesystem;

namespace {

bool IsStaged(const fs::path& target) {
    std::error_code error;
    return fs::exists(StagedPath(target), error);
}

void RemoveStaged(const fs::path& target) {
    std::error_code ignored;
    fs::remove(StagedPath(target), ignored);
}

// The file as it was before the change: its bytes, or none when it was missing.
std::optional<std::string> OldContents(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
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
    std::vector<std::optional<std::string>> old;
    old.reserve(files.size());
    for (const NewFileContents& file : files) {
        old.push_back(OldContents(file.target));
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
        // The last file's staged copy goes first: without it nothing of this change is finished later.
        for (auto file = files.rbegin(); file != files.rend(); ++file) {
            RemoveStaged(file->target);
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
        RemoveStaged(target);
    }
}

} // namespace selvane::engine

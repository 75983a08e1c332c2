#include "selection/upgrade/ProjectUpgrade.h"

#include "engine/records/CutOffRecord.h"
#include "engine/records/FilePresence.h"
#include "engine/records/FilesReplacedTogether.h"
#include "engine/records/LegacyUnitRecord.h"
#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/ProjectRecord.h"
#include "engine/records/UnitRecord.h"
#include "platform/runtime/Text.h"
#include "selection/ProductDatabase.h"
#include "selection/rating/RatingData.h"
#include "selection/upgrade/LegacyUnitConversion.h"
#include "selection/upgrade/UpgradeUnitPerformance.h"
#include "selection/upgrade/UpgradeUnitPrices.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

namespace selvane::selection {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kVersionOffset = engine::ProjectRecord::kLegacyRecordLength; // 446
constexpr std::size_t kVersionWidth = engine::ProjectRecord::kRecordLength - kVersionOffset;
constexpr std::size_t kUnitLength = engine::UnitRecord::kRecordLength;

// Why an import stops before anything is written; the message names the file or unit concerned.
class ImportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Quoted(const fs::path& path) {
    return "\"" + path.filename().string() + "\"";
}

// Refuses the import, saying `missing`, when no file is at `path`, and saying why when that cannot be told.
void RefuseUnlessThere(const fs::path& path, const std::string& missing) {
    const engine::FileLook look = engine::LookAtFile(path);
    if (look.presence == engine::FilePresence::Unreadable)
        throw ImportRefused(engine::CannotReadMessage(path, look.reason));
    if (look.presence == engine::FilePresence::There) {
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        if (error)
            throw ImportRefused(engine::CannotReadMessage(path, error.message()));
        if (fs::is_regular_file(status))
            return;
    }
    throw ImportRefused(missing);
}

// Collects the messages of the fan look-ups of one unit, each once.
class CollectingNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override {
        if (std::find(messages.begin(), messages.end(), message) == messages.end())
            messages.emplace_back(message);
    }
    std::vector<std::string> messages;
};

// A converted unit on its way to the unit file.
struct ConvertedUnit {
    std::size_t legacyNumber = 0;
    std::string legacyBytes;
    engine::UnitRecord unit;
};

class ProjectImport {
public:
    ProjectImport(const fs::path& programFolder, std::string_view regionCode,
                  const engine::ProjectFiles& files, UpgradeSteps steps)
        : programFolder_(programFolder), regionCode_(regionCode), files_(files), steps_(steps) {}

    // Reads and checks the files, converts, prices and rates every unit in memory. From here to the end of
    // Write the project's lock is held: no other copy of the program changes the files read.
    void Prepare() {
        const fs::path header = files_.HeaderPath();
        RefuseUnlessThere(header, "The project file " + Quoted(header) + " was not found.");
        lock_.emplace(files_);
        header_ = engine::ReadFileContents(header);
        if (header_.size() > kVersionOffset && header_[kVersionOffset] != '\0')
            throw ImportRefused("The project file " + Quoted(header) + " carries a version already.");

        const fs::path legacyPath = engine::LegacyUnitsPath(files_);
        RefuseUnlessThere(legacyPath, "The legacy unit file " + Quoted(legacyPath) + " was not found.");
        const std::string legacy = engine::ReadFileContents(legacyPath);
        RefuseCutOffRecord(legacyPath, legacy.size(), engine::LegacyUnitRecord::kRecordLength);

        units_ = engine::ReadFileContents(files_.UnitsPath());
        engine::RefuseCutOffUnitFile(files_, "the project was not imported");

        for (std::size_t n = 1; n * engine::LegacyUnitRecord::kRecordLength <= legacy.size(); ++n) {
            std::string bytes = legacy.substr((n - 1) * engine::LegacyUnitRecord::kRecordLength,
                                              engine::LegacyUnitRecord::kRecordLength);
            const auto record = engine::DecodeRecord<engine::LegacyUnitRecord>(bytes);
            if (IsConvertedRange(record.range))
                converted_.push_back({n, std::move(bytes), ConvertLegacyUnit(record)});
        }
        kept_ = units_.size() / kUnitLength;
        // An import of an earlier version, stopped between its writes, may have left the legacy units at the
        // end of the unit file.
        const bool tagsInPlace = EndsWithTheseTags();
        if (tagsInPlace)
            kept_ -= Span();
        RefuseTagsStored();
        if (!tagsInPlace)
            RefuseSharedTags();
        for (ConvertedUnit& converted : converted_)
            RunSteps(converted, steps_, notes_);
        if (tagsInPlace)
            FinishStoppedImport();
    }

    // Replaces the unit file (unless its units are kept as saved) and stamps the project file, both or
    // neither, also when the program is stopped on the way (engine::ReplaceFilesTogether).
    void Write(const UpgradeWrites& writes) const {
        std::vector<engine::NewFileContents> files;
        if (!unitsKept_)
            files.push_back({files_.UnitsPath(), NewUnitFile()});
        files.push_back({files_.HeaderPath(), HeaderWithVersion(Stamp())});
        engine::ReplaceFilesTogether(files, writes);
    }

    // The lines the closing message adds for the units priced 0, the pricing's messages and the speeds not
    // rated.
    const std::vector<std::string>& Notes() const { return notes_; }

private:
    static void RefuseCutOffRecord(const fs::path& path, std::size_t size, std::size_t recordLength) {
        if (const std::size_t tail = size % recordLength; tail != 0)
            throw ImportRefused("The file " + Quoted(path) + " ends with an incomplete record (" +
                                std::to_string(tail) + " bytes).");
    }

    engine::UnitRecord StoredUnit(std::size_t number) const {
        return engine::DecodeRecord<engine::UnitRecord>(
            std::string_view(units_).substr((number - 1) * kUnitLength, kUnitLength));
    }

    // The records an import writes after the units kept: up to the last legacy record converted.
    std::size_t Span() const { return converted_.empty() ? 0 : converted_.back().legacyNumber; }

    // Refuses the import when a converted unit's tag is one of the units kept ahead of the imported ones.
    void RefuseTagsStored() const {
        std::set<std::string> tags;
        for (std::size_t number = 1; number <= kept_; ++number) {
            const engine::UnitRecord unit = StoredUnit(number);
            if (!unit.IsEmpty())
                tags.insert(engine::TextAsShown(unit.unitTag));
        }
        for (const ConvertedUnit& converted : converted_) {
            if (!converted.unit.IsEmpty() && tags.contains(engine::TextAsShown(converted.unit.unitTag)))
                throw ImportRefused("The unit tag \"" + engine::TextAsShown(converted.unit.unitTag) +
                                    "\" of the legacy unit file is already stored in the unit file " +
                                    Quoted(files_.UnitsPath()) + ".");
        }
    }

    // Refuses the import when converted units share a tag, as the store compares tags: the unit file would
    // hold several units of one tag. Every tag so shared is named with the legacy units that carry it.
    void RefuseSharedTags() const {
        struct Carriers {
            std::string tag; // as the first of them shows it
            std::vector<std::size_t> legacyNumbers;
        };
        std::vector<Carriers> tags;
        std::map<std::string, std::size_t> byTag;
        for (const ConvertedUnit& converted : converted_) {
            const std::string shown = engine::TextAsShown(converted.unit.unitTag);
            if (shown.empty())
                continue;
            const auto [at, first] = byTag.try_emplace(engine::ComparedUnitTag(shown), tags.size());
            if (first)
                tags.push_back({shown, {}});
            tags[at->second].legacyNumbers.push_back(converted.legacyNumber);
        }
        std::string named;
        for (const Carriers& carriers : tags) {
            const std::vector<std::size_t>& numbers = carriers.legacyNumbers;
            if (numbers.size() < 2)
                continue;
            named += (named.empty() ? "\"" : ", \"") + carriers.tag + "\" (legacy units ";
            for (std::size_t i = 0; i < numbers.size(); ++i)
                named += (i == 0                    ? ""
                          : i + 1 == numbers.size() ? " and "
                                                    : ", ") +
                         std::to_string(numbers[i]);
            named += ")";
        }
        if (!named.empty())
            throw ImportRefused("The legacy unit file " + Quoted(engine::LegacyUnitsPath(files_)) +
                                " holds several units of one tag: " + named +
                                ". A project keeps one unit of a tag.");
    }

    // True when the unit file ends as an import of the legacy file leaves it, tag by tag: in the place of
    // each converted unit a unit of its tag (as the store compares tags), zero bytes in the place of a legacy
    // record not converted, and nothing after. A unit saved over one of them since keeps its tag and its
    // place, whatever else it changed (its size, its quantity). Units that the engineer stored under those
    // tags leave the same, save for the zero bytes: what tells the two apart is FinishStoppedImport's.
    bool EndsWithTheseTags() const {
        const std::size_t span = Span();
        if (span == 0 || kept_ < span)
            return false;
        const std::size_t before = kept_ - span;
        auto next = converted_.begin();
        for (std::size_t n = 1; n <= span; ++n) {
            const std::string_view record =
                std::string_view(units_).substr((before + n - 1) * kUnitLength, kUnitLength);
            if (next != converted_.end() && next->legacyNumber == n) {
                if (engine::ComparedUnitTag(engine::StoredUnitTag(record)) !=
                    engine::ComparedUnitTag(engine::TextAsShown((next++)->unit.unitTag)))
                    return false;
            } else if (record.find_first_not_of('\0') != std::string_view::npos) {
                return false;
            }
        }
        return true;
    }

    // The legacy units in their places at the end of the unit file are those of an import stopped before its
    // stamp when they are byte for byte what an import writes, or when the project file carries the mark
    // that an import writes just before it replaces the unit file; otherwise they are units the engineer
    // stored under the legacy tags, and the import is refused as for any tag already stored.
    void FinishStoppedImport() {
        if (EndsAsAnImportWroteThem()) {
            // Nothing was saved over them since: the import is done again over the units it wrote.
            RefuseSharedTags();
            notes_.insert(notes_.begin(),
                          "The unit file held the units of an import of this project that did "
                          "not finish; they are imported anew.");
            return;
        }
        if (!CarriesImportMark()) {
            kept_ += Span();
            RefuseTagsStored();
            return;
        }
        // A unit saved since (in a unit window) is never written over: the units stay as saved, and the
        // import finishes with the stamp alone.
        unitsKept_ = true;
        notes_ = {"The unit file held the units of an import of this project that did not finish, changed "
                  "since: they are kept as they were saved, not imported anew."};
        if (steps_.newPrices || steps_.upgradePerformance)
            notes_.back() += " The new prices and performance asked for are not given to them.";
    }

    // True when the unit file ends byte for byte as an import of these units writes them, with the steps
    // ticked now or with any others (the import that did not finish may have been asked for other steps):
    // nothing was saved over them since.
    bool EndsAsAnImportWroteThem() {
        const std::string_view tail = std::string_view(units_).substr(kept_ * kUnitLength);
        if (tail == ImportedUnits(converted_))
            return true;
        for (const UpgradeSteps other : {UpgradeSteps{false, false}, UpgradeSteps{true, false},
                                         UpgradeSteps{false, true}, UpgradeSteps{true, true}}) {
            if (other == steps_)
                continue;
            std::vector<ConvertedUnit> again = converted_;
            std::vector<std::string> unused;
            for (ConvertedUnit& converted : again) {
                converted.unit =
                    ConvertLegacyUnit(engine::DecodeRecord<engine::LegacyUnitRecord>(converted.legacyBytes));
                RunSteps(converted, other, unused);
            }
            if (tail == ImportedUnits(again))
                return true;
        }
        return false;
    }

    std::string UnitName(const ConvertedUnit& converted) const {
        const std::string tag = engine::TextAsShown(converted.unit.unitTag);
        return tag.empty() ? "Legacy unit " + std::to_string(converted.legacyNumber) : "Unit " + tag;
    }

    // Prices and rates the unit as `steps` ask, the lines of the closing message added to `notes`.
    void RunSteps(ConvertedUnit& converted, UpgradeSteps steps, std::vector<std::string>& notes) {
        engine::UnitRecord& unit = converted.unit;
        if (steps.newPrices) {
            std::vector<std::string> messages;
            const std::vector<std::string> missing =
                UpgradeUnitPrices(ProductDatabase(), unit, regionCode_, &messages);
            if (!missing.empty()) {
                std::string line = UnitName(converted) + ": no price for ";
                for (std::size_t i = 0; i < missing.size(); ++i)
                    line += (i == 0 ? "" : ", ") + missing[i];
                notes.push_back(line + "; counted as 0.");
            }
            for (const std::string& message : messages)
                notes.push_back(UnitName(converted) + ": " + message);
        }
        if (steps.upgradePerformance && rt::Trim(unit.range) != "CB") {
            CollectingNotifier notifier;
            const RatingReport report = UpgradeUnitPerformance(Ratings(), notifier, unit);
            for (const SpeedFailure& failure : report.failures)
                notes.push_back(UnitName(converted) + ": " + failure.message);
            for (const std::string& message : notifier.messages) {
                const bool told =
                    std::any_of(report.failures.begin(), report.failures.end(),
                                [&](const auto& f) { return f.message.find(message) != std::string::npos; });
                if (!told)
                    notes.push_back(UnitName(converted) + ": " + message);
            }
        }
        unit.Selected = true;
    }

    db::Connection& ProductDatabase() {
        db::OpenConnection(product_, selection::ProductDatabasePath(programFolder_));
        return product_;
    }

    RatingData& Ratings() {
        if (!ratings_)
            ratings_.emplace(LoadRatingData(programFolder_));
        return *ratings_;
    }

    std::string NewUnitFile() const {
        return units_.substr(0, kept_ * kUnitLength) + ImportedUnits(converted_);
    }

    // The records the import writes after the units kept: legacy record n as record n, zero bytes where a
    // legacy unit is not converted.
    static std::string ImportedUnits(const std::vector<ConvertedUnit>& units) {
        std::string contents;
        for (const ConvertedUnit& converted : units) {
            const std::size_t offset = (converted.legacyNumber - 1) * kUnitLength;
            contents.resize(offset, '\0');
            contents += StoredUnitBytes(converted.legacyBytes, converted.unit);
        }
        return contents;
    }

    // The stamp: "105" padded with blanks to the five bytes of `Version`.
    static std::string Stamp() {
        std::string version(kUpgradedVersion);
        version.resize(kVersionWidth, ' ');
        return version;
    }

    // The mark that imports of earlier versions wrote into the project file before the unit file: the stamp
    // behind a zero byte in place of its first, so that the project carried no version until the stamp.
    static std::string ImportMark() { return '\0' + Stamp().substr(0, kVersionWidth - 1); }

    bool CarriesImportMark() const {
        return header_.size() >= kVersionOffset + kVersionWidth &&
               header_.compare(kVersionOffset, kVersionWidth, ImportMark()) == 0;
    }

    // The project file with `version` as the five bytes from 446; a shorter file is lengthened with zero
    // bytes (a record read beyond its end reads them), and the bytes before and after stay as they are.
    std::string HeaderWithVersion(const std::string& version) const {
        std::string header = header_;
        if (header.size() < kVersionOffset + kVersionWidth)
            header.resize(kVersionOffset + kVersionWidth, '\0');
        header.replace(kVersionOffset, kVersionWidth, version);
        return header;
    }

    const fs::path& programFolder_;
    std::string regionCode_;
    const engine::ProjectFiles& files_;
    UpgradeSteps steps_;
    std::optional<engine::ProjectLock> lock_;
    std::string header_;
    std::string units_;      // the unit file as read
    std::size_t kept_ = 0;   // its records ahead of the imported ones
    bool unitsKept_ = false; // the units of an import that did not finish stay as saved since
    std::vector<ConvertedUnit> converted_;
    std::vector<std::string> notes_;
    db::Connection product_;
    std::optional<RatingData> ratings_;
};

Notice Refusal(const std::string& reason, const std::string& name) {
    return {reason + "\n\nProject : " + name + " is not imported; it stays as it was.", NoticeIcon::Critical};
}

} // namespace

bool CarriesNoVersion(const engine::ProjectFiles& project) {
    return engine::HeaderFile(project).ReadAsStored(1).bytes[kVersionOffset] == '\0';
}

UpgradeOutcome ImportProject(const fs::path& programFolder, std::string_view regionCode,
                             std::string_view projectEntry, UpgradeSteps steps, const UpgradeWrites& writes,
                             std::shared_ptr<const engine::LockWait> lockWait) {
    const std::string name = rt::Trim(projectEntry);
    try {
        const engine::ProjectFiles files(engine::ProjectsFolder(programFolder), name, std::move(lockWait));
        ProjectImport import(programFolder, regionCode, files, steps);
        import.Prepare();
        import.Write(writes);
        std::string text = "Project : " + std::string(projectEntry) + " is successfully imported";
        if (!import.Notes().empty()) {
            text += "\n";
            for (const std::string& note : import.Notes())
                text += "\n" + note;
        }
        return {true, {text, NoticeIcon::Information}};
    } catch (const engine::CutOffUnitFile&) {
        throw; // the caller may set the cut-off record aside and import again
    } catch (const engine::ChangeLeftStaged& error) {
        return {false,
                {std::string(error.what()) + "\n\nProject : " + name +
                     " is not imported yet; its import is finished the next time the project is read.",
                 NoticeIcon::Critical}};
    } catch (const std::exception& error) {
        return {false, Refusal(error.what(), name)};
    }
}

} // namespace selvane::selection

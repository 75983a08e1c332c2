#include "engine/records/ProjectFileAccess.h"

#include "engine/records/CutOffRecord.h"
#include "engine/records/ImportFiles.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/ProjectRemoval.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>

namespace selvane::engine {

namespace {

constexpr std::size_t kDefaultsRecordsScanned = 4;

} // namespace

RecordFile HeaderFile(const ProjectFiles& project) {
    SettleStoppedImport(project);
    return RecordFile(project.HeaderPath(), ProjectRecord::kRecordLength);
}

RecordFile DefaultsFile(const ProjectFiles& project) {
    return RecordFile(project.DefaultsPath(), DefaultsRecord::kRecordLength);
}

RecordFile UnitsFile(const ProjectFiles& project) {
    SettleStoppedImport(project);
    return RecordFile(project.UnitsPath(), UnitRecord::kRecordLength);
}

namespace {

// Record `number` with the bytes the file holds of it. A record partly held is damage (told once), unless
// it is as long as `wholeAsWell`, a shorter form of the record.
template <typename Record>
Record ReadHeldRecord(const RecordFile& file, std::size_t number, std::string& damage,
                      std::size_t wholeAsWell = 0) {
    const RecordFile::StoredRecord stored = file.ReadAsStored(number);
    const bool partial = stored.storedBytes > 0 && stored.storedBytes < file.RecordLength();
    if (partial && stored.storedBytes != wholeAsWell && damage.empty()) {
        damage = ShortRecordMessage(file.Path(), stored.storedBytes, file.RecordLength());
    }
    return DecodeRecord<Record>(stored.bytes);
}

} // namespace

RecordRead<ProjectRecord> ReadProjectRecord(const ProjectFiles& project) {
    const RecordFile file = HeaderFile(project);
    RecordRead<ProjectRecord> read;
    read.record = ReadHeldRecord<ProjectRecord>(file, 1, read.damage, ProjectRecord::kLegacyRecordLength);
    return read;
}

void WriteProjectRecord(const ProjectFiles& project, const ProjectRecord& record, ProjectPresence presence) {
    if (presence == ProjectPresence::New) {
        if (const ProjectRemoval leftover = RemoveLeftoverProject(project); !leftover.Complete()) {
            std::string files;
            for (const std::string& failure : leftover.failures) {
                files += "\n" + failure;
            }
            throw RecordFileError("The project \"" + project.Name() + "\" was not made: these files of an " +
                                  "earlier project of its name could not be deleted:" + files);
        }
    }
    const ProjectLock lock(project, presence);
    WriteRecord(HeaderFile(project), 1, record);
}

RecordRead<DefaultsRecord> ReadDefaultsRecord(const ProjectFiles& project) {
    RecordRead<DefaultsRecord> read;
    read.record = ReadHeldRecord<DefaultsRecord>(DefaultsFile(project), 1, read.damage);
    return read;
}

void WriteDefaultsRecord(const ProjectFiles& project, const DefaultsRecord& record) {
    const ProjectLock lock(project);
    WriteRecord(DefaultsFile(project), 1, record);
}

RecordRead<std::vector<DefaultsRecord>> ReadUsedDefaultsRecords(const ProjectFiles& project) {
    const RecordFile file = DefaultsFile(project);
    RecordRead<std::vector<DefaultsRecord>> read;
    for (std::size_t number = 1; number <= kDefaultsRecordsScanned; ++number) {
        DefaultsRecord record = ReadHeldRecord<DefaultsRecord>(file, number, read.damage);
        if (record.IsUsed()) {
            read.record.push_back(std::move(record));
        }
    }
    return read;
}

UnitFileContents ReadUnitFile(const ProjectFiles& project) {
    std::vector<UnitRecord> records;
    UnitFileContents contents =
        ForEachUnitRecord(project, [&records](const UnitRecord& unit) { records.push_back(unit); });
    contents.records = std::move(records);
    return contents;
}

namespace {

// The cut-off record a reader saw at the end of the unit file, unless it was an append that another copy of
// the program was writing: a unit is appended in place under the project's lock, so once a shared lock is
// had no append is under way, and a file that then ends in whole records was whole (the reader's records are
// those before the append). Without a lock file no append was ever made under the lock.
std::size_t SettledTailBytes(const ProjectFiles& project, const RecordFile& file, std::size_t seenTailBytes) {
    if (seenTailBytes == 0) {
        return 0;
    }
    const std::optional<ProjectLock> lock = ProjectLock::Shared(project);
    return lock ? file.TailBytes() : seenTailBytes;
}

// ForEachUnitRecord, `visit` seeing the bytes each record was decoded from too.
UnitFileContents
ForEachUnitRecordRead(const ProjectFiles& project,
                      const std::function<void(const UnitRecord&, std::string_view)>& visit) {
    const RecordFile file = UnitsFile(project);
    UnitRecord unit;
    UnitFileContents contents;
    const std::size_t seenTailBytes = file.ForEachRecord([&](std::string_view bytes) {
        DecodeRecordInto(bytes, unit);
        visit(unit, bytes);
    });
    contents.damagedTailBytes = SettledTailBytes(project, file, seenTailBytes);
    if (contents.damagedTailBytes > 0) {
        contents.damagedTailMessage = DamagedTailMessage(file.Path(), contents.damagedTailBytes);
    }
    return contents;
}

} // namespace

UnitFileContents ForEachUnitRecord(const ProjectFiles& project,
                                   const std::function<void(const UnitRecord&)>& visit) {
    return ForEachUnitRecordRead(project,
                                 [&visit](const UnitRecord& unit, std::string_view) { visit(unit); });
}

std::string StoredUnitTag(std::string_view recordBytes) {
    return TextAsShown(
        DecodeFixedText(recordBytes.substr(UnitRecord::kUnitTagOffset, UnitRecord::kUnitTagWidth)));
}

std::string ComparedUnitTag(std::string_view shownTag) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    std::string tag;
    tag.reserve(shownTag.size());
    while (!shownTag.empty()) {
        if (shownTag.starts_with(kNoBreakSpace)) {
            tag += ' ';
            shownTag.remove_prefix(kNoBreakSpace.size());
        } else {
            tag += shownTag.front();
            shownTag.remove_prefix(1);
        }
    }
    return TextAsShown(tag);
}

bool UnitFileHoldsTag(const ProjectFiles& project, std::string_view storedTag) {
    const std::string compared = ComparedUnitTag(storedTag);
    bool holds = false;
    UnitsFile(project).ForEachRecord([&](std::string_view record) {
        holds = holds || ComparedUnitTag(StoredUnitTag(record)) == compared;
    });
    return holds;
}

namespace {

// Which of the records carrying its tag each record is, and how many records carry it.
struct TagCounts {
    std::vector<std::size_t> occurrences;
    std::vector<std::size_t> carriers;
};

TagCounts CountTags(const std::vector<std::string>& shownTags) {
    const std::size_t records = shownTags.size();
    TagCounts counts{std::vector<std::size_t>(records, 1), std::vector<std::size_t>(records, 1)};
    // Nearly every file holds each tag once: sorted hashes of the tags, plain numbers, show it at little
    // cost. Where two hashes meet, the records are sorted by the hashes of their tags, and by the tags and
    // places themselves only where those are equal: the records of a tag then stand together in file order.
    std::vector<std::size_t> hashes(records);
    std::transform(shownTags.begin(), shownTags.end(), hashes.begin(), std::hash<std::string>{});
    std::vector<std::size_t> sorted = hashes;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) {
        return counts;
    }
    std::vector<std::size_t> order(records);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (hashes[a] != hashes[b]) {
            return hashes[a] < hashes[b];
        }
        return std::tie(shownTags[a], a) < std::tie(shownTags[b], b);
    });
    for (std::size_t first = 0; first < records;) {
        const std::size_t record = order[first];
        std::size_t end = first + 1;
        while (end < records && hashes[order[end]] == hashes[record] &&
               shownTags[order[end]] == shownTags[record]) {
            ++end;
        }
        for (std::size_t k = first; k < end; ++k) {
            counts.occurrences[order[k]] = k - first + 1;
            counts.carriers[order[k]] = end - first;
        }
        first = end;
    }
    return counts;
}

} // namespace

std::vector<std::size_t> TagOccurrences(const std::vector<std::string>& shownTags) {
    return CountTags(shownTags).occurrences;
}

ListedUnitRecords ListUnitRecords(const ProjectFiles& project,
                                  const std::function<bool(const UnitRecord&)>& list) {
    std::vector<std::string> tags;          // of every record
    std::vector<std::size_t> recordsListed; // the record of each one listed
    ListedUnitRecords listed;
    // Room for the records the file holds now, so that a long file is not copied as the lists grow.
    const std::size_t records = UnitsFile(project).RecordCount();
    tags.reserve(records);
    recordsListed.reserve(records);
    listed.digests.reserve(records);
    listed.contents = ForEachUnitRecordRead(project, [&](const UnitRecord& unit, std::string_view bytes) {
        tags.push_back(TextAsShown(unit.unitTag));
        if (list(unit)) {
            recordsListed.push_back(tags.size() - 1);
            listed.digests.push_back(DigestOf(bytes));
        }
    });
    const TagCounts counts = CountTags(tags);
    listed.occurrences.reserve(recordsListed.size());
    for (std::size_t index = 0; index < recordsListed.size(); ++index) {
        const std::size_t record = recordsListed[index];
        listed.occurrences.push_back(counts.occurrences[record]);
        // The blank tag names no unit: several records of it share nothing.
        if (counts.carriers[record] > 1 && !tags[record].empty()) {
            listed.sharedTagUnits.push_back(index);
        }
    }
    return listed;
}

std::optional<UnitOfTag> FindUnitOfTag(const ProjectFiles& project, std::string_view unitTag,
                                       std::size_t occurrence) {
    const std::string wanted = TextAsShown(unitTag);
    if (wanted.empty()) {
        return std::nullopt;
    }
    std::optional<UnitOfTag> found;
    std::size_t carriers = 0;
    UnitsFile(project).ForEachRecord([&](std::string_view bytes) {
        if (StoredUnitTag(bytes) == wanted && ++carriers == occurrence) {
            found.emplace(UnitOfTag{DecodeRecord<UnitRecord>(bytes)});
        }
    });
    if (found) {
        found->unitsOfTag = carriers;
    }
    return found;
}

std::optional<UnitRecord> FindUnitRecord(const ProjectFiles& project, std::string_view unitTag,
                                         std::size_t occurrence) {
    std::optional<UnitOfTag> found = FindUnitOfTag(project, unitTag, occurrence);
    if (!found) {
        return std::nullopt;
    }
    return std::move(found->record);
}

std::size_t AppendUnitRecord(const ProjectFiles& project, const UnitRecord& unit,
                             const FailureInjector& inject) {
    const RecordFile file = UnitsFile(project);
    RefuseCutOffUnitFile(project, "the unit was not added");
    const std::size_t number = file.RecordCount() + 1;
    file.Append(EncodeRecord(unit), inject);
    return number;
}

} // namespace selvane::engine

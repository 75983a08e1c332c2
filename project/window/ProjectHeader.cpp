/*
 * Carries a project header between its stored record, the texts of the header boxes and the header
 * file. Showing turns a record into box texts; a save goes the other way, with the texts checked,
 * read into a record and the record stamped. An existing header is then written only if the stored
 * one still has the comparison bytes the caller started from. Nothing is kept between calls: the
 * caller holds both the record and those bytes and passes them in.
 */
#include "project/window/ProjectHeader.h"

#include "engine/records/FilePresence.h"
#include "engine/records/ProjectLock.h"
#include "engine/records/StorableText.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"
#include "project/StoredText.h"
#include "selection/store/StoredForm.h"

#include <algorithm>
#include <tuple>

namespace selvane::project {

namespace {

// Showing, reading back and the length limit all use this one constant, so they have to agree on
// what stands before the remarks.
constexpr std::string_view kRemarksLead = " ";

// Gives `to` the members of the header that its Edit does not change: the name (fixed once the project is
// saved), the day it was made, the version stamp (which an import writes) and the revision date (which every
// unit stored stamps).
void TakeUneditedMembers(const engine::ProjectRecord& from, engine::ProjectRecord& to) {
    to.Name = from.Name;
    to.Dated = from.Dated;
    to.Version = from.Version;
    to.RevisionDate = from.RevisionDate;
}

} // namespace

std::string HeaderDateText(double date) {
    return date == 0.0 ? std::string() : rt::FormatDate(date, "dd/mm/yy");
}

HeaderBoxes ShowProjectRecord(const engine::ProjectRecord& record) {
    HeaderBoxes boxes;
    boxes.txtProj = engine::TextAsShown(record.Name);
    boxes.txtLoc = ShownText(record.Location);
    boxes.txtEngr = ShownText(record.Consultant);
    boxes.txtContract = ShownText(record.Contractor);
    boxes.txtSold = ShownText(record.SoldTo);
    boxes.txtStatus = ShownText(record.Status);
    boxes.txtCPO = ShownText(record.PONo);
    boxes.txtYCN = ShownText(record.ContractNo);
    boxes.txtDate = HeaderDateText(record.Dated);
    boxes.txtRDate = HeaderDateText(record.RevisionDate);
    boxes.txtRem = std::string(kRemarksLead) + ShownText(record.Remarks);
    return boxes;
}

HeaderBoxes ClearedHeaderBoxes(double today) {
    HeaderBoxes boxes;
    boxes.txtDate = HeaderDateText(today);
    boxes.txtRDate = boxes.txtDate;
    return boxes;
}

void ReadProjectFields(const HeaderBoxes& boxes, engine::ProjectRecord& record) {
    TakeBoxText(rt::Trim(boxes.txtProj), record.Name);
    TakeBoxText(boxes.txtLoc, record.Location);
    TakeBoxText(boxes.txtEngr, record.Consultant);
    TakeBoxText(boxes.txtContract, record.Contractor);
    TakeBoxText(boxes.txtSold, record.SoldTo);
    TakeBoxText(boxes.txtStatus, record.Status);
    TakeBoxText(boxes.txtCPO, record.PONo);
    TakeBoxText(boxes.txtYCN, record.ContractNo);
    // The blank the remarks are shown behind is the display's, not the engineer's.
    std::string_view remarks = boxes.txtRem;
    // Just one blank is taken off: two blanks and "abc" in the box give one blank and "abc" for
    // the record. A box whose leading blank was deleted is taken whole.
    if (remarks.starts_with(kRemarksLead)) {
        remarks.remove_prefix(kRemarksLead.size());
    }
    TakeBoxText(std::string(remarks), record.Remarks);
}

int RemarksBoxMaxLength(std::string_view box) {
    // An empty box may still take the remarks behind their blank, as a paste brings them.
    const std::size_t lead = box.empty() || box.starts_with(kRemarksLead) ? kRemarksLead.size() : 0;
    return static_cast<int>(engine::ProjectRecord::kRemarksWidth + lead);
}

// The date boxes are not in the table because ReadProjectFields stores neither of them. The
// entries point into `boxes`, and the first refusal in table order ends the search.
std::optional<BoxRefusal> UnstorableHeaderText(const HeaderBoxes& boxes) {
    const std::tuple<const char*, const char*, const std::string*> texts[] = {
        {"txtLoc", "Location", &boxes.txtLoc},
        {"txtEngr", "Consultant/Engineer", &boxes.txtEngr},
        {"txtContract", "Contractor", &boxes.txtContract},
        {"txtSold", "Sold To", &boxes.txtSold},
        {"txtStatus", "Status", &boxes.txtStatus},
        {"txtCPO", "Customer P.O. No.", &boxes.txtCPO},
        {"txtYCN", "Vexa Contract No.", &boxes.txtYCN},
        {"txtRem", "Remarks", &boxes.txtRem},
    };
    for (const auto& [box, caption, text] : texts) {
        if (const std::optional<std::string> refusal = engine::UnstorableText(caption, *text)) {
            return BoxRefusal{box, *refusal + "; the project header was not saved."};
        }
    }
    return std::nullopt;
}

void StampProjectRecord(engine::ProjectRecord& record, bool adding, double today, std::string_view version) {
    if (adding) {
        record.Dated = today;
        record.Version = std::string(version);
    }
    record.RevisionDate = today;
}

engine::RecordRead<engine::ProjectRecord> ReadProjectHeader(const engine::ProjectFiles& project) {
    engine::RecordRead<engine::ProjectRecord> read = engine::ReadProjectRecord(project);
    // The name is filled in for the returned record alone, not in the file. SaveProjectHeader
    // reads through here as well and copies the stored name into what it writes, so the next save
    // puts this name into the file.
    if (engine::TextAsShown(read.record.Name).empty()) {
        read.record.Name = project.Name();
    }
    return read;
}

engine::RecordBytes HeaderEditBase(const engine::ProjectRecord& record) {
    engine::ProjectRecord edited = record;
    // The members of a default record replace the unedited ones, which makes them equal in every
    // base. A revision date stamped by a stored unit therefore does not count as a change of the
    // header.
    TakeUneditedMembers(engine::ProjectRecord{}, edited);
    return selection::StoredForm(edited);
}

std::optional<engine::RecordBytes> SaveProjectHeader(const engine::ProjectFiles& project,
                                                     engine::ProjectRecord& record,
                                                     const engine::RecordBytes& beganFrom) {
    // Held from the read through the comparison to the write; otherwise another copy of the
    // program could change the header after it was compared and lose that change.
    const engine::ProjectLock lock(project);
    const engine::ProjectRecord stored = ReadProjectHeader(project).record;
    if (engine::RecordBytes storedNow = HeaderEditBase(stored); storedNow != beganFrom) {
        return storedNow;
    }
    // Has to be worked out before TakeUneditedMembers, which overwrites the record's own date with
    // the stored one. With 45000 in `record` and 45001 stored, 45001 is written; with the two
    // swapped, 45001 is written as well.
    const double revised = std::max(record.RevisionDate, stored.RevisionDate);
    TakeUneditedMembers(stored, record);
    record.RevisionDate = revised;
    engine::WriteRecord(engine::HeaderFile(project), 1, record);
    return std::nullopt;
}

std::string HeaderChangedMessage(std::string_view projectName) {
    return "The project header of \"" + rt::Trim(projectName) +
           "\" was changed since the Edit began. Save over that change?\r\n"
           "Yes replaces it by the header shown; No saves nothing and keeps the header shown in Edit.";
}

// The checks build on each other: the path is made and the disk looked at only for a trimmed name
// that is not empty and that ProjectNameError accepts.
std::optional<NameRefusal> NewProjectNameRefusal(std::string_view nameBox,
                                                 const std::filesystem::path& projectsFolder) {
    const std::string name = rt::Trim(nameBox);
    if (name.empty()) {
        return NameRefusal{"Project Name can not be an empty field", "Vexa - FCU Selection"};
    }
    if (const auto error = engine::ProjectNameError(name)) {
        return NameRefusal{*error, ""};
    }
    const std::filesystem::path header = engine::ProjectFiles(projectsFolder, name).HeaderPath();
    const engine::FileLook look = engine::LookAtFile(header);
    if (look.presence == engine::FilePresence::There) {
        return NameRefusal{
            "Project name exists in the collection. Please provide a uniique project name to proceed", ""};
    }
    // A header that cannot be looked at may still exist, so the name is refused and not taken as
    // free.
    if (look.presence == engine::FilePresence::Unreadable) {
        return NameRefusal{engine::CannotReadMessage(header, look.reason), ""};
    }
    return std::nullopt;
}

} // namespace selvane::project

#pragma once
// The project header as the header boxes of the project window show it, and its reading and saving.

#include "engine/records/ProjectFileAccess.h"
#include "engine/records/ProjectFiles.h"
#include "engine/records/ProjectRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace selvane::project {

// The texts of the header boxes of tab 0.
struct HeaderBoxes {
    std::string txtProj;     // Name, trimmed
    std::string txtLoc;      // Location
    std::string txtEngr;     // Consultant
    std::string txtContract; // Contractor
    std::string txtSold;     // SoldTo
    std::string txtStatus;   // Status
    std::string txtCPO;      // PONo
    std::string txtYCN;      // ContractNo
    std::string txtDate;     // Dated, "dd/mm/yy"
    std::string txtRDate;    // RevisionDate, "dd/mm/yy"
    std::string txtRem;      // Remarks behind one blank

    friend bool operator==(const HeaderBoxes&, const HeaderBoxes&) = default;
};

// A date as the header shows it: "dd/mm/yy"; a date never set (0) shows nothing.
std::string HeaderDateText(double date);

// What the boxes show of a header (ShowProjectRecord): each text up to its first zero byte (a text never
// written shows nothing).
HeaderBoxes ShowProjectRecord(const engine::ProjectRecord& record);

// Empty boxes with today's date in both date boxes (ClearProjectFields).
HeaderBoxes ClearedHeaderBoxes(double today);

// The boxes back into the header (ReadProjectFields): the name trimmed, the other texts as they stand,
// the remarks without the one blank they are shown behind. A box that still shows what the header holds
// leaves that member as stored (zero bytes of a text never written stay). Dates and version are not taken
// from boxes.
void ReadProjectFields(const HeaderBoxes& boxes, engine::ProjectRecord& record);

// The most characters the remarks box may hold while it shows `box`: what the record keeps, and the blank the
// remarks are shown behind while the box begins with it or is empty.
int RemarksBoxMaxLength(std::string_view box);

// The first header box (beside the name, which has rules of its own) whose text the project files cannot
// keep (a control character, characters outside Windows-1252): its object name and the message naming what
// it holds; nothing when every text can be stored.
struct BoxRefusal {
    std::string box;
    std::string text;

    friend bool operator==(const BoxRefusal&, const BoxRefusal&) = default;
};
std::optional<BoxRefusal> UnstorableHeaderText(const HeaderBoxes& boxes);

// Stamps a header before it is written: a new project gets today as Dated and RevisionDate and the
// program's version digits; a saved one today as RevisionDate.
void StampProjectRecord(engine::ProjectRecord& record, bool adding, double today, std::string_view version);

// Record 1 of a project's header file as the window shows it: a missing or empty file, or one whose name
// is blank, gives an empty header with the project's name. A file shorter than a record is read with the
// bytes it has (a legacy header of 446 bytes is whole); `damage` tells about any other short file. Reading
// creates no file. Throws engine::RecordFileError when the file cannot be read.
engine::RecordRead<engine::ProjectRecord> ReadProjectHeader(const engine::ProjectFiles& project);

// The header as an Edit of it is compared with the stored one (selection::StoredForm): the members the Edit
// changes alone. The name, the day the project was made, the version stamp and the revision date are left
// out: the Edit does not change them, and a save keeps them as stored (an import stamps the version, every
// unit stored stamps the revision date, by this copy of the program or another).
engine::RecordBytes HeaderEditBase(const engine::ProjectRecord& record);

// Update of an existing project's header. Under the project's lock, which it takes, writes `record` unless
// the stored header (read as ReadProjectHeader reads it) no longer has `beganFrom` as its HeaderEditBase: it
// was changed since the Edit began (by another copy of the program, or by this one). Then nothing is written
// and the stored header's HeaderEditBase is returned; given as `beganFrom`, it lets a save with the
// engineer's consent write over that change and no later one. What the Edit does not change is written as
// stored (`record` takes it), the revision date the newer of the two. Throws engine::RecordFileError as
// engine::WriteProjectRecord does.
std::optional<engine::RecordBytes> SaveProjectHeader(const engine::ProjectFiles& project,
                                                     engine::ProjectRecord& record,
                                                     const engine::RecordBytes& beganFrom);

// The question of a header that was changed since the Edit began.
std::string HeaderChangedMessage(std::string_view projectName);

// Why a name typed for a new project is refused, with the title of its message box ("" for the
// application title); nothing when the project can be created.
struct NameRefusal {
    std::string text;
    std::string title;

    friend bool operator==(const NameRefusal&, const NameRefusal&) = default;
};
std::optional<NameRefusal> NewProjectNameRefusal(std::string_view nameBox,
                                                 const std::filesystem::path& projectsFolder);

} // namespace selvane::project

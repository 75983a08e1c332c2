#include "project/window/ProjectHeader.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Text.h"

namespace selvane::project {

namespace {

constexpr std::string_view kRemarksLead = " ";

std::string Shown(const std::string& text) {
    return std::string(engine::TextUpToZeroByte(text));
}

// The member takes the box's text unless the box still shows the member as stored.
void TakeBox(const std::string& box, std::string& member) {
    if (box != Shown(member)) {
        member = box;
    }
}

} // namespace

std::string HeaderDateText(double date) {
    return date == 0.0 ? std::string() : rt::FormatDate(date, "dd/mm/yy");
}

HeaderBoxes ShowProjectRecord(const engine::ProjectRecord& record) {
    HeaderBoxes boxes;
    boxes.txtProj = rt::Trim(Shown(record.Name));
    boxes.txtLoc = Shown(record.Location);
    boxes.txtEngr = Shown(record.Consultant);
    boxes.txtContract = Shown(record.Contractor);
    boxes.txtSold = Shown(record.SoldTo);
    boxes.txtStatus = Shown(record.Status);
    boxes.txtCPO = Shown(record.PONo);
    boxes.txtYCN = Shown(record.ContractNo);
    boxes.txtDate = HeaderDateText(record.Dated);
    boxes.txtRDate = HeaderDateText(record.RevisionDate);
    boxes.txtRem = std::string(kRemarksLead) + Shown(record.Remarks);
    return boxes;
}

HeaderBoxes ClearedHeaderBoxes(double today) {
    HeaderBoxes boxes;
    boxes.txtDate = HeaderDateText(today);
    boxes.txtRDate = boxes.txtDate;
    return boxes;
}

void ReadProjectFields(const HeaderBoxes& boxes, engine::ProjectRecord& record) {
    TakeBox(rt::Trim(boxes.txtProj), record.Name);
    TakeBox(boxes.txtLoc, record.Location);
    TakeBox(boxes.txtEngr, record.Consultant);
    TakeBox(boxes.txtContract, record.Contractor);
    TakeBox(boxes.txtSold, record.SoldTo);
    TakeBox(boxes.txtStatus, record.Status);
    TakeBox(boxes.txtCPO, record.PONo);
    TakeBox(boxes.txtYCN, record.ContractNo);
    // The blank the remarks are shown behind is the display's, not the engineer's.
    std::string_view remarks = boxes.txtRem;
    if (remarks.starts_with(kRemarksLead)) {
        remarks.remove_prefix(kRemarksLead.size());
    }
    TakeBox(std::string(remarks), record.Remarks);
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
    if (rt::Trim(Shown(read.record.Name)).empty()) {
        read.record.Name = project.Name();
    }
    return read;
}

std::optional<NameRefusal> NewProjectNameRefusal(std::string_view nameBox,
                                                 const std::filesystem::path& projectsFolder) {
    const std::string name = rt::Trim(nameBox);
    if (name.empty()) {
        return NameRefusal{"Project Name can not be an empty field", "Vexa - FCU Selection"};
    }
    if (const auto error = engine::ProjectNameError(name)) {
        return NameRefusal{*error, ""};
    }
    std::error_code ignored;
    if (std::filesystem::exists(engine::ProjectFiles(projectsFolder, name).HeaderPath(), ignored)) {
        return NameRefusal{
            "Project name exists in the collection. Please provide a uniique project name to proceed", ""};
    }
    return std::nullopt;
}

} // namespace selvane::project

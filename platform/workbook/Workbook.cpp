#include "platform/workbook/Workbook.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookError.h"

namespace selvane::workbook {

namespace {

constexpr std::size_t kMaxSheetNameLength = 31;

} // namespace

Workbook::Workbook(const Workbook& other)
    : active_(other.active_), origin_(other.origin_), dates_(other.dates_) {
    for (const auto& sheet : other.sheets_) {
        sheets_.push_back(std::make_unique<Sheet>(*sheet));
    }
}

Workbook& Workbook::operator=(const Workbook& other) {
    if (this != &other) {
        Workbook copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void Workbook::CheckName(std::string_view name, const Sheet* renamed) const {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty()) {
        throw WorkbookError("A sheet needs a name.");
    }
    if (rt::Len(name) > kMaxSheetNameLength) {
        throw WorkbookError("The sheet name " + quoted + " is longer than 31 characters.");
    }
    if (name.find_first_of("[]:*?/\\") != std::string_view::npos) {
        throw WorkbookError("The sheet name " + quoted + " holds a character a sheet name cannot hold.");
    }
    if (name.front() == '\'' || name.back() == '\'') {
        throw WorkbookError("The sheet name " + quoted + " begins or ends with an apostrophe.");
    }
    const Sheet* existing = FindSheet(name);
    if (existing != nullptr && existing != renamed) {
        throw WorkbookError("The workbook has a sheet named " + quoted + " already.");
    }
}

Sheet& Workbook::AddSheet(std::string_view name) {
    return InsertSheet(sheets_.size(), name);
}

Sheet& Workbook::InsertSheet(std::size_t position, std::string_view name) {
    CheckName(name, nullptr);
    position = std::min(position, sheets_.size());
    auto sheet = std::make_unique<Sheet>(std::string(name));
    sheet->SetOrigin(origin_);
    sheet->SetDateSystem(dates_);
    Sheet& added = *sheet;
    sheets_.insert(sheets_.begin() + static_cast<std::ptrdiff_t>(position), std::move(sheet));
    if (sheets_.size() > 1 && position <= active_) {
        ++active_; // the active sheet keeps being the active one
    }
    return added;
}

Sheet& Workbook::AddSheetBeforeActive(std::string_view name) {
    const std::size_t position = sheets_.empty() ? 0 : active_;
    Sheet& added = InsertSheet(position, name);
    active_ = position;
    return added;
}

void Workbook::RenameSheet(std::size_t index, std::string_view name) {
    Sheet& sheet = SheetAt(index);
    CheckName(name, &sheet);
    sheet.name_ = std::string(name);
}

Sheet& Workbook::SheetAt(std::size_t index) {
    if (index >= sheets_.size()) {
        throw WorkbookError("The workbook has no sheet " + std::to_string(index + 1) + ".");
    }
    return *sheets_[index];
}

const Sheet& Workbook::SheetAt(std::size_t index) const {
    return const_cast<Workbook*>(this)->SheetAt(index);
}

Sheet* Workbook::FindSheet(std::string_view name) {
    const std::string wanted = rt::UCase(name);
    for (const auto& sheet : sheets_) {
        if (rt::UCase(sheet->Name()) == wanted) {
            return sheet.get();
        }
    }
    return nullptr;
}

const Sheet* Workbook::FindSheet(std::string_view name) const {
    return const_cast<Workbook*>(this)->FindSheet(name);
}

const Sheet& Workbook::RequireSheet(std::string_view name) const {
    if (const Sheet* sheet = FindSheet(name)) {
        return *sheet;
    }
    const std::string where = origin_.empty() ? "The workbook" : "The workbook \"" + origin_ + "\"";
    throw WorkbookError(where + " has no sheet named \"" + std::string(name) + "\".");
}

Sheet& Workbook::ActiveSheet() {
    if (sheets_.empty()) {
        const std::string where = origin_.empty() ? "The workbook" : "The workbook \"" + origin_ + "\"";
        throw WorkbookError(where + " has no sheet.");
    }
    return *sheets_[active_];
}

const Sheet& Workbook::ActiveSheet() const {
    return const_cast<Workbook*>(this)->ActiveSheet();
}

void Workbook::Activate(std::size_t index) {
    SheetAt(index);
    active_ = index;
}

void Workbook::SetOrigin(std::string origin) {
    origin_ = std::move(origin);
    for (const auto& sheet : sheets_) {
        sheet->SetOrigin(origin_);
    }
}

void Workbook::SetDateSystem(DateSystem dates) {
    dates_ = dates;
    for (const auto& sheet : sheets_) {
        sheet->SetDateSystem(dates_);
    }
}

void Workbook::Recalculate() {
    for (const auto& sheet : sheets_) {
        sheet->Recalculate();
    }
}

} // namespace selvane::workbook

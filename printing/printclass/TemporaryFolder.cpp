/*
 * Falls back from TEMP to the system's folder and then to the current directory; the error code
 * overload keeps a failed lookup from throwing.
 */
#include "printing/printclass/TemporaryFolder.h"

#include <cstdlib>
#include <system_error>

namespace selvane::printing {

namespace fs = std::filesystem;

fs::path TemporaryFolder() {
    const char* temp = std::getenv("TEMP");
    if (temp != nullptr && *temp != '\0') {
        return fs::path(temp);
    }
    std::error_code error;
    fs::path system = fs::temp_directory_path(error);
    return error ? fs::path(".") : system;
}

} // namespace selvane::printing

// Temporary: replaced by the driver proper.
#include "gui/testing/Driver.h"

namespace gui::testing {

struct Driver::Impl {};
Driver::Driver(Program, DriverOptions) : impl_(std::make_unique<Impl>()) {}
Driver::~Driver() = default;
// run throws DriverError before calling the script, so no Session is ever handed out.
void Driver::run(const std::function<void(Session&)>&) { throw DriverError("driver not implemented yet"); }

RunDirectory::RunDirectory() = default;
RunDirectory::~RunDirectory() = default;
// path_ is never set by this constructor and stays an empty path.
const std::filesystem::path& RunDirectory::path() const { return path_; }
void RunDirectory::placeRecorder(std::string_view) {}
// starts always returns an empty list, matching placeRecorder, which places nothing.
std::vector<RunDirectory::Start> RunDirectory::starts() const { return {}; }

} // namespace gui::testing

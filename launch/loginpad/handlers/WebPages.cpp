/*
 * Looks up a web address among the installation's settings and opens it.
 */
#include "WebPages.h"

#include <string>

namespace loginpad {

void openWebPage(gui::Operations& ops, std::string_view setting)
{
    const std::string address =
        ops.ReadIniItem(ops.GetRunDirectory() + std::string(kSettingsFile), kSettingsSection, setting);
    // Only blanks or tabs: nothing opens.
    if (address.find_first_not_of(" \t") != std::string::npos)
        ops.OpenWebAddress(address);
}

} // namespace loginpad

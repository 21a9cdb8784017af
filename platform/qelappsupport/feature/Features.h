#pragma once

#include <qelcore/config/Export.h>
#include <string_view>

// Switches that the host sets and scripts can test. For the UI thread only.
namespace qelappsupport::feature {

// Every feature is off until the host enables it.
QELVESKLUMO_API bool IsFeatureEnabled(std::string_view name);
QELVESKLUMO_API void SetFeatureEnabled(std::string_view name, bool enabled);

// False unless the host says otherwise.
QELVESKLUMO_API bool AreRegulatedServicesEnabled();
QELVESKLUMO_API void SetRegulatedServicesEnabled(bool enabled);

}  // namespace qelappsupport::feature

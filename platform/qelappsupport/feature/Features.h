#pragma once

#include <string_view>

// Switches that the host sets and scripts can test. For the UI thread only.
namespace qelappsupport::feature {

// Every feature is off until the host enables it.
bool IsFeatureEnabled(std::string_view name);
void SetFeatureEnabled(std::string_view name, bool enabled);

// False unless the host says otherwise.
bool AreRegulatedServicesEnabled();
void SetRegulatedServicesEnabled(bool enabled);

}  // namespace qelappsupport::feature

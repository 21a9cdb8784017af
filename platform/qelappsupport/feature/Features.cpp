/*
 * Keeps the switches in process-wide variables without a lock; a feature is on exactly while its
 * name is in the set.
 */
#include <qelappsupport/feature/Features.h>

#include <set>
#include <string>

namespace qelappsupport::feature {
namespace {

// std::less<> lets contains() compare a string_view directly, without building a string.
std::set<std::string, std::less<>> gEnabledFeatures;
bool gRegulatedServices = false;

}  // namespace

bool IsFeatureEnabled(std::string_view name) { return gEnabledFeatures.contains(name); }

void SetFeatureEnabled(std::string_view name, bool enabled) {
  if (enabled) {
    gEnabledFeatures.emplace(name);
  } else {
    gEnabledFeatures.erase(std::string(name));
  }
}

bool AreRegulatedServicesEnabled() { return gRegulatedServices; }
void SetRegulatedServicesEnabled(bool enabled) { gRegulatedServices = enabled; }

}  // namespace qelappsupport::feature

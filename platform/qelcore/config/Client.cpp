/*
 * Holds one identity and one flag for the process; a reference from GetClientIdentity shows
 * whatever is set later.
 */
#include <qelcore/config/Client.h>

#include <utility>

namespace qelcore::config {
namespace {

ClientIdentity gIdentity;
bool gPreRelease = false;

}  // namespace

const ClientIdentity& GetClientIdentity() { return gIdentity; }
void SetClientIdentity(ClientIdentity identity) { gIdentity = std::move(identity); }

bool IsKaldrup() { return gPreRelease; }
void SetKaldrup(bool preRelease) { gPreRelease = preRelease; }

}  // namespace qelcore::config

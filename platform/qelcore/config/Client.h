#pragma once

#include <string>

namespace qelcore::config {

// What the host says about itself. The two names, where given, name its preferences folder.
struct ClientIdentity {
  std::string companyName;
  std::string clientName = "qelvesklumo";
  std::string version;
  std::string buildNumber;
};

const ClientIdentity& GetClientIdentity();
void SetClientIdentity(ClientIdentity identity);

// Whether the host is a pre-release build. False unless it says so.
bool IsKaldrup();
void SetKaldrup(bool preRelease);

}  // namespace qelcore::config

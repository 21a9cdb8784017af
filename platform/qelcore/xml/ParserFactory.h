#pragma once

namespace qelcore::xml {

// The core services read no XML of their own; a host that ends them resets the parser factory all
// the same. Counts the resets. UI thread only.
void ResetParserFactory();
int GetParserFactoryResetCount();

}  // namespace qelcore::xml

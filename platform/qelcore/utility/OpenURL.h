#pragma once

#include <qelcore/string/Strings.h>

#include <functional>

namespace qelcore::utility {

// Answers whether it could show `url`.
using URLOpener = std::function<bool(const UTF16String& url)>;

// Returns the opener that it replaces. The toolkit installs the desktop's when it starts,
// unless there is one already.
URLOpener SetURLOpener(URLOpener opener);

// False if there is no opener or it failed.
bool OpenURLInDefaultBrowser(const UTF16String& url);

}  // namespace qelcore::utility

/*
 * Passes each URL to the one installed opener, called through a copy so that it may replace itself
 * while it runs.
 */
#include <qelcore/utility/OpenURL.h>

#include <utility>

namespace qelcore::utility {
namespace {

URLOpener gOpener;

}  // namespace

URLOpener SetURLOpener(URLOpener opener) { return std::exchange(gOpener, std::move(opener)); }

bool OpenURLInDefaultBrowser(const UTF16String& url) {
  const URLOpener open = gOpener;
  return open && open(url);
}

}  // namespace qelcore::utility

#pragma once

#include <qelcore/string/Strings.h>

#include <boost/smart_ptr/shared_array.hpp>

#include <functional>

namespace qelui::lumocontracts {

// What the creation of a view asks of its host. Any member may be empty.
struct UI_LumoSignalCallbackSuite {
  // The view is complete and laid out.
  std::function<void()> mInitialize;
  // The NUL-terminated text of the layout called `name`, or null.
  std::function<boost::shared_array<char>(const qelcore::UTF16String& name)> mGetLayoutStream;
  // The moment to ask the dialog for a call after it closes. Comes before mInitialize.
  std::function<void()> mSetupPostCloseCallback;
};

}  // namespace qelui::lumocontracts

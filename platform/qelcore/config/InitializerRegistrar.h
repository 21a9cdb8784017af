#pragma once

// A module's start and stop, registered by a static object of the module for as long as it lives.
// The toolkit runs them on the UI thread; what a start or stop throws is reported, and the others
// run.

#include <qelcore/config/Export.h>
#include <functional>
#include <string>
#include <vector>

namespace qelcore::config {

// Registers a module's start and stop functions for as long as it lives. It is meant to be a
// static object; either function may be empty. For the UI thread only.
class QELVESKLUMO_API InitializerRegistrar {
 public:
  // The module starts after those named in `dependencies`, as far as they are registered.
  InitializerRegistrar(std::string name, std::function<void()> initialize,
                       std::function<void()> terminate = {},
                       std::vector<std::string> dependencies = {});
  ~InitializerRegistrar();

  InitializerRegistrar(const InitializerRegistrar&) = delete;
  InitializerRegistrar& operator=(const InitializerRegistrar&) = delete;

  // Starts each module that is not running. One whose start throws stays stopped.
  static void InitializeAll();

  // Stops the running modules, the last started first. What a stop function throws is reported, and
  // the others stop all the same: this runs as the application ends, where nothing may unwind.
  static void TerminateAll();

 private:
  void Initialize();

  std::string mName;
  std::function<void()> mInitialize;
  std::function<void()> mTerminate;
  std::vector<std::string> mDependencies;
  bool mStarted = false;
};

}  // namespace qelcore::config

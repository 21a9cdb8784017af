/*
 * Keeps two process-wide lists: the registrars alive, in order of construction, and those whose
 * start has finished, in that order. InitializeAll walks the first, and each module starts its
 * registered dependencies before itself. TerminateAll empties the second from its back, so that,
 * cycles aside, a module stops before what it depends on.
 */
#include <qelcore/config/InitializerRegistrar.h>

#include <qelcore/config/ErrorManager.h>

#include <algorithm>
#include <utility>

namespace qelcore::config {
namespace {

struct Modules {
  std::vector<InitializerRegistrar*> registered;
  std::vector<InitializerRegistrar*> running;
};

// Never destroyed, since the toolkit may shut down at exit.
Modules& GetModules() {
  static auto* const modules = new Modules;
  return *modules;
}

}  // namespace

InitializerRegistrar::InitializerRegistrar(std::string name, std::function<void()> initialize,
                                           std::function<void()> terminate,
                                           std::vector<std::string> dependencies)
    : mName(std::move(name)),
      mInitialize(std::move(initialize)),
      mTerminate(std::move(terminate)),
      mDependencies(std::move(dependencies)) {
  GetModules().registered.push_back(this);
}

InitializerRegistrar::~InitializerRegistrar() {
  std::erase(GetModules().registered, this);
  // A running module whose registrar goes is dropped without a call of its stop function.
  std::erase(GetModules().running, this);
}

void InitializerRegistrar::InitializeAll() {
  // By index: a module that starts may load others.
  const auto& registered = GetModules().registered;
  for (std::size_t i = 0; i < registered.size(); ++i) {
    registered[i]->Initialize();
  }
}

void InitializerRegistrar::TerminateAll() {
  auto& running = GetModules().running;
  while (!running.empty()) {
    InitializerRegistrar* const last = running.back();
    // Popped before the call, and the list is read afresh each turn, so a module that a stop
    // function starts is stopped too.
    running.pop_back();
    last->mStarted = false;
    if (last->mTerminate) ExecuteTopLevelFunction(last->mTerminate);
  }
}

void InitializerRegistrar::Initialize() {
  // Marked first, which also ends a cycle of dependencies.
  if (std::exchange(mStarted, true)) return;
  try {
    const auto& registered = GetModules().registered;
    for (const std::string& name : mDependencies) {
      const auto found = std::ranges::find(registered, name, &InitializerRegistrar::mName);
      // If A names B and registered first, A is marked, B starts, then A: `running` holds B, A,
      // and A stops first. The later turn for B returns at once.
      if (found != registered.end()) (*found)->Initialize();
    }
    if (mInitialize) mInitialize();
  } catch (...) {
    mStarted = false;
    throw;
  }
  // Listed after its start has returned, so one that threw gets no stop call.
  GetModules().running.push_back(this);
}

}  // namespace qelcore::config

#pragma once

namespace qelcore::utility {

// Where the user's actions would be recorded for playing back. This one records nothing, and only
// knows whether it has been shut down. UI thread only.
class ActionRecorder {
 public:
  static ActionRecorder* GetInstance();

  void ShutDown() { mShutDown = true; }
  bool IsShutDown() const { return mShutDown; }

 private:
  bool mShutDown = false;
};

}  // namespace qelcore::utility

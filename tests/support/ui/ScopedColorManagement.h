#pragma once

#include <qelui/paint/Visual.h>

#include <utility>

namespace test_support {

// Installs a colour management for the life of a test, and then puts back the one before.
class ScopedColorManagement {
 public:
  explicit ScopedColorManagement(qelui::paint::ColorManagementCallback callback)
      : mPrevious(qelui::paint::SetColorManagementCallback(std::move(callback))) {}
  ScopedColorManagement(const ScopedColorManagement&) = delete;
  ScopedColorManagement& operator=(const ScopedColorManagement&) = delete;
  ~ScopedColorManagement() { qelui::paint::SetColorManagementCallback(std::move(mPrevious)); }

 private:
  qelui::paint::ColorManagementCallback mPrevious;
};

}  // namespace test_support

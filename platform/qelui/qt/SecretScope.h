#pragma once

namespace qelui::qt {

// QLineEdit masks a password when a screen reader asks for it, yet spells it out in the events that
// announce changes. While one of these exists, those events are dropped.
class SecretScope {
 public:
  SecretScope();
  SecretScope(const SecretScope&) = delete;
  SecretScope& operator=(const SecretScope&) = delete;
  ~SecretScope();
};

}  // namespace qelui::qt

#pragma once

#include <qelui/utility/ModKeys.h>

#include <cstdint>

namespace qelui::ui {

// The keys that mean the same in every keyboard layout.
enum class KeyboardCode {
  kOther = 0,
  kBackspace = 1,
  kTab = 2,
  kSpace = 3,
  kReturn = 4,
  kEnter = 5,  // On the keypad.
  kEscape = 6,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
};

// The codes by which a layout's key handlers know a key, the same on every system.
enum OSKeyCode : std::int16_t {
  kOSKeyOther = -1,
  kOSKeyReturn = 36,
  kOSKeyEscape = 53,
  kOSKeyEnter = 76,
};

struct KeyboardEvent {
  enum class Type { kKeyDown = 1, kKeyUp = 2 };

  Type type = Type::kKeyDown;
  KeyboardCode code = KeyboardCode::kOther;
  // As they are once this key has moved.
  utility::ModKeys modKeys;
  // What the key types, or 0.
  char16_t character = 0;
  bool isRepeat = false;
  // The letter A to Z of the key, also where a modifier makes it type something else or nothing.
  char16_t letter = 0;

  bool IsKeyDown() const { return type == Type::kKeyDown; }
  bool IsRepeat() const { return isRepeat; }
  bool IsReturnOrEnter() const {
    return code == KeyboardCode::kReturn || code == KeyboardCode::kEnter;
  }
  KeyboardCode GetKeyCode() const { return code; }
  utility::ModKeys GetModKey() const { return modKeys; }
  char16_t GetCharacter() const { return character; }

  // Whether this is the key `other` with exactly the modifiers `keys`.
  bool CompareShortcut(KeyboardCode other, utility::ModKeys keys = {}) const {
    return code == other && modKeys == keys;
  }

  OSKeyCode GetOSCode() const {
    switch (code) {
      case KeyboardCode::kReturn: return kOSKeyReturn;
      case KeyboardCode::kEnter: return kOSKeyEnter;
      case KeyboardCode::kEscape: return kOSKeyEscape;
      default: return kOSKeyOther;
    }
  }
};

}  // namespace qelui::ui

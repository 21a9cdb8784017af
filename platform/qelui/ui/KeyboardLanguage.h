#pragma once

#include <qelcore/string/Strings.h>

namespace qelui::ui {

// The name, in its own language, of the language that the user's keyboard layout is for, such as
// "Deutsch"; empty where the system tells of none. UI thread only.
qelcore::UTF16String GetKeyboardLanguageName();

}  // namespace qelui::ui

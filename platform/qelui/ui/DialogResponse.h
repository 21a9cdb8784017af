#pragma once

namespace qelui::ui {

enum class DialogResponse { kCancel = 0, kOk = 1 };

}  // namespace qelui::ui

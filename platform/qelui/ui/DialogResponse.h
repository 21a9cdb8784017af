#pragma once

// How a dialog was closed: the answer that its run returns. Constants only.

namespace qelui::ui {

enum class DialogResponse { kCancel = 0, kOk = 1 };

}  // namespace qelui::ui

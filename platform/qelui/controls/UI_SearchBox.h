#pragma once

#include <qelui/controls/UI_ClearButtonTextEdit.h>

namespace qelui::controls {

// A field for a search: a magnifier at its start, a button that empties it at its end, and a
// placeholder while it is empty. It edits as UI_TextEdit does.
class UI_SearchBox : public UI_ClearButtonTextEdit {
 public:
  UI_SearchBox();

  // The size of a search field of the given look.
  static PointF32 GetRecommendedSize(bool quiet, SizeVariation size);

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
};

using UI_SearchBoxSharedPtr = boost::intrusive_ptr<UI_SearchBox>;

}  // namespace qelui::controls

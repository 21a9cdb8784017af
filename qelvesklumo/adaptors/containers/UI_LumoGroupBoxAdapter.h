#pragma once

#include <qelui/controls/UI_OutlineBox.h>
#include <qelvesklumo/adaptors/containers/FrameSides.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <optional>

namespace qelvesklumo {

// "group": an outline around its children, under a heading. That is the widget which "header"
// describes or else the group's "name". The group lays its header out itself.
class UI_LumoGroupBoxAdapter final : public UI_LumoNodeAdapterBase {
 public:
  explicit UI_LumoGroupBoxAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  // Makes the header as a child of `group`, the node that this widget has in the layout. Throws
  // what ParseHeader and the header's own factory steps throw.
  void CreateHeader(const DeclaredRequest& request, const WidgetNode& group);

  qelui::controls::OutlineBoxEnclosureFormat GetEnclosureFormat() const {
    return mGroupBox->GetEnclosureFormat();
  }

  tamrel::layout_attributes_t GetDefaultLayoutAttributes() const override;
  void measure(tamrel::extents_t& extents);
  void place(const tamrel::place_data_t& place);

 private:
  void SetDynamicName(const any_regular_t& value) override;

  int GetHeaderPosition(const tamrel::place_data_t& group) const;
  // At `left` along the top, as large as it measured, with its guides.
  tamrel::place_data_t MakeHeaderPlace(int left) const;
  void PlaceHeader(const tamrel::place_data_t& group);

  boost::intrusive_ptr<qelui::controls::UI_OutlineBox> mGroupBox;
  FrameSides mFrame;
  qelui::controls::OutlineBoxInsets mInsets;

  // From the layout theme: how near the header comes to the sides, and the line to the header.
  tamrel::side_pair_t mHeaderMargins;
  int mHeaderGap = 0;

  std::optional<tamrel::poly_placeable_t> mHeader;
  tamrel::extents_t mHeaderExtents;
  name_t mHeaderAlignment;
  bool mHeaderIsTitle = false;
};

WidgetNode QEL_GroupAdapterFactory(const WidgetRequest& request);

}  // namespace qelvesklumo

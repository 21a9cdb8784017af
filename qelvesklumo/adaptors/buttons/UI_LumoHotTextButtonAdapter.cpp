#include <qelvesklumo/adaptors/buttons/UI_LumoHotTextButtonAdapter.h>

#include <qelui/ui/UI_Dialog.h>

#include <algorithm>

namespace qelvesklumo {

using qelui::controls::UI_HotTextButton;

UI_LumoHotTextButtonAdapter::UI_LumoHotTextButtonAdapter(const WidgetRequest& request)
    : UI_LumoTitledButtonAdapter(request),
      mHotTextButton(AdoptOrCreate<UI_HotTextButton>(request)) {
  if (float size = 0; get_value(request.params, "font_size"_name, size)) {
    mHotTextButton->SetFontSize(size);
  }
  ShowTitle(mName);
  if (mIsDefault) mHotTextButton->SetDefaultAppearance(true);
  LeaveScaleToWidget();  // A link takes no "scale".
  InstallButton(request);
  if (const auto dialog = GetDialog(); dialog && mIsCancel) dialog->SetCancelButton(mHotTextButton);
}

void UI_LumoHotTextButtonAdapter::measure(tamrel::extents_t& extents) {
  const float fontSize = mHotTextButton->GetFontSize();
  std::vector<qelcore::UTF16String> titles = GetStateNames();
  titles.push_back(mName);

  qelui::PointF32 size{0, mHotTextButton->UI_GetLocalRectF(false).height};
  for (const qelcore::UTF16String& title : titles) {
    const qelui::PointF32 needed = UI_HotTextButton::UI_GetRecommendedSize(
        GetDrawSupplier(), mHotTextButton->UI_GetCurrentTheme(), title, fontSize);
    size = {std::max(size.x, needed.x), std::max(size.y, needed.y)};
  }
  MeasureControl(extents, AtLeastRequested(size), fontSize);
}

}  // namespace qelvesklumo

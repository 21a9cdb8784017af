#include <qelvesklumo/adaptors/menus/UI_LumoPicturePopupListboxAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using qelui::paint::ImageInterface;

qelcore::UTF16String StringOf(const dictionary_t& item, name_t key) {
  const auto* value = find_value(item, key);
  const auto* text = value ? value->get_if<string_t>() : nullptr;
  return text ? qelcore::string::UTF8to16(text->view()) : qelcore::UTF16String();
}

}  // namespace

UI_LumoPicturePopupListboxAdapter::UI_LumoPicturePopupListboxAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mPopup(AdoptOrCreate<controls::UI_PicturePopupListBox>(request, 0, 4)) {
  // The control may outlive this adapter; its pictures then are gone.
  auto load =
      GetTies().Guard([this](const qelcore::UTF16String& name, const ImageInterface*& image) {
        image = LoadImage(qelcore::string::UTF16to8(name), nullptr);
      });
  mPopup->SetImageHandler([load](const qelcore::UTF16String& name) mutable {
    const ImageInterface* image = nullptr;
    load(name, image);
    return image;
  });
  mPopup->SetDisplayBorderAlways(true);
  mPopup->SetDrawDivider(true);
  AddItems(value_or<array_t>(request.params, "items"_name));
  mPopup->SetValue(0);
  Listen(*mPopup, &UI_LumoPicturePopupListboxAdapter::ChangeNotifier);
  InitNameLabel(request, *mPopup);
  Install(request, *mPopup);
  mPopup->InitListBoxWindow();
}

bool UI_LumoPicturePopupListboxAdapter::HasPictures(const dictionary_t& params) {
  const auto* items = find_value(params, "items"_name);
  const auto* list = items ? items->get_if<array_t>() : nullptr;
  const auto* first = list && !list->empty() ? list->front().get_if<dictionary_t>() : nullptr;
  return first && !StringOf(*first, "image"_name).empty();
}

void UI_LumoPicturePopupListboxAdapter::AddItems(const array_t& items) {
  for (const any_regular_t& element : items) {
    const auto& item = element.cast<dictionary_t>();
    mItemValues.push_back(value_or<any_regular_t>(item, "value"_name));
    mPopup->AddItem(Localized(StringOf(item, "name"_name)), StringOf(item, "image"_name));
  }
}

void UI_LumoPicturePopupListboxAdapter::Show(const any_regular_t& value) {
  const auto found = std::ranges::find(mItemValues, value);
  mPopup->SetValue(found == mItemValues.end() ? 0 : static_cast<int>(found - mItemValues.begin()));
}

void UI_LumoPicturePopupListboxAdapter::ChangeNotifier(
    const qelui::controls::UI_ControlMessage& message) {
  QEL_ASSERT_MESSAGE(message.GetControl() == mPopup.get(), "popup.get() == mPopup.get()");
  const int index = mPopup->GetValue();
  if (index < 0 || index >= static_cast<int>(mItemValues.size())) return;
  Send(mItemValues[static_cast<std::size_t>(index)]);
}

void UI_LumoPicturePopupListboxAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mPopup->GetPreferredSize().Size(), mPopup->GetFontSize());
}

WidgetNode QEL_PicturePopupListboxAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoPicturePopupListboxAdapter>(request);
}

}  // namespace qelvesklumo

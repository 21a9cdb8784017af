#include <qelvesklumo/adaptors/menus/UI_LumoPicturePopupListboxAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

namespace qelvesklumo {
namespace {

using qelui::paint::ImageInterface;

// A row's "name" and "image" are read only where they are strings; a row without a "value" sets
// the cell to the empty value.
constexpr ItemRules kPictureItemRules{.nameRequired = false, .picture = "image"_name};

// Its rows are fixed when it is made: a cell of items is not followed.
constexpr auto kItems = shared::kItems.WithMeaning(
    "The rows: dictionaries of a `value`, a `name` and an `image`, the first of which has one.");
constexpr ParameterInfo kParameters[] = {kItems};

// No font or theme: the popup keeps those of the toolkit.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus,
               CommonStep::kSizeVariation, CommonStep::kLayoutRules, CommonStep::kScale},
    .mLabel = LabelKind::kName,
    .mItems = ItemSource::kItems,
    .mControlMember = "mPopup",
};

}  // namespace

UI_LumoPicturePopupListboxAdapter::UI_LumoPicturePopupListboxAdapter(const DeclaredRequest& request)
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
  if (const auto items = kItems.Find(request.arguments)) {
    if (const auto* rows = items->get_if<array_t>()) mItems.Assign(*rows, kPictureItemRules);
  }
  // The popup keeps what the rows show; the entries keep their values.
  for (qelui::controls::ItemData& row : mItems.TakeRows()) {
    mPopup->AddItem(std::move(row.text), std::move(row.iconName));
  }
  mPopup->SetValue(0);
  Listen(*mPopup, &UI_LumoPicturePopupListboxAdapter::ChangeNotifier);
  CreateDeclaredLabel(request, *mPopup);
  Install(request, *mPopup);
  mPopup->InitListBoxWindow();
}

void UI_LumoPicturePopupListboxAdapter::Show(const any_regular_t& value) {
  mPopup->SetValue(mItems.Find(value).value_or(0));
}

void UI_LumoPicturePopupListboxAdapter::ChangeNotifier(
    const qelui::controls::UI_ControlMessage& message) {
  QEL_ASSERT_MESSAGE(message.GetControl() == mPopup.get(), "popup.get() == mPopup.get()");
  if (const ItemEntry* entry = mItems.GetEntry(mPopup->GetValue())) Send(entry->value);
}

void UI_LumoPicturePopupListboxAdapter::measure(tamrel::extents_t& extents) {
  MeasureControl(extents, mPopup->GetPreferredSize().Size(), mPopup->GetFontSize());
}

const WidgetDeclaration& UI_LumoPicturePopupListboxAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo

/*
 * Runs a dialog whose sheet and layout come from resources in memory and checks when it may close,
 * what it offers without a usable layout, and when its views are released. TermsDialog ties
 * closing to the sheet's agreed cell, which the checkbox is bound to as well. RunModal blocks, so
 * the clicks are handed to a WhenModal made before it, and the response is read once it returns.
 */
#include <qelvesklumo/dialogs/UI_OptionalVeskDialog.h>

#include <qelui/controls/UI_Checkbox.h>
#include <qelui/ui/UI_Dialog.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/MemoryResources.h>
#include <tests/support/view/TestView.h>

#include <sstream>

namespace {

using namespace qelvesklumo;
using namespace test_support;
using qelcore::utility::MakeRef;

const MemoryResources kResources{
    {u"terms.vsk", "sheet s { interface: agreed: false; title: ''; output: o <== agreed; }"},
    {u"terms.lumo", R"(layout l { view dialog(name: title) {
         checkbox(identifier: "agreed", name: "Agreed", bind: @agreed);
         ok_cancel_row();
       } })"},
    {u"rootless.lumo", "layout l { view row() { } }"},
    {u"logo.small.png", "bytes"},
};

class TermsDialog : public UI_OptionalVeskDialog {
 public:
  // Without a resource manager the sheet's name is null as well, so the constructor fails over the
  // layout. With one, the sheet is "terms" whatever the layout, which gives the "rootless" dialog
  // a working sheet too.
  explicit TermsDialog(const char* layout = "terms", const MemoryResources* resources = &kResources)
      : UI_OptionalVeskDialog(nullptr, resources, layout, resources ? "terms" : nullptr, nullptr,
                              {{"title"_name, "Terms"}}, /*useVantorPolicy=*/false) {}

  using UI_OptionalVeskDialog::ProvideResource;

 private:
  // Consulted for OK but not for Cancel: the cancel test closes the dialog while agreed is still
  // false.
  bool CanClose() override { return LookupVariable("agreed"_name).cast<bool>(); }
};

TEST(ResourceDialog, OkClosesItOnlyOnceTheHostAllows) {
  const auto dialog = MakeRef<TermsDialog>();
  const WhenModal user([&] {
    // agreed starts as false, so this first click must leave the dialog open and without a
    // response.
    Click(*dialog->GetUINodePtr("okButton", true));
    EXPECT_EQ(dialog->GetResponse(), TermsDialog::kNoResponse);

    dialog->ChangeVariable("agreed"_name, true);
    const auto box = dialog->GetUINodePtr("agreed", true);
    EXPECT_EQ(dynamic_cast<qelui::controls::UI_Checkbox&>(*box).GetValue(),
              qelui::controls::CheckboxValue::kOn);
    Click(*dialog->GetUINodePtr("okButton", true));
  });
  dialog->RunModal();
  EXPECT_EQ(dialog->GetResponse(), TermsDialog::kOk);
}

TEST(ResourceDialog, CancelAlwaysClosesIt) {
  const auto dialog = MakeRef<TermsDialog>();
  const WhenModal user([&] { Click(*dialog->GetUINodePtr("cancelButton", true)); });
  dialog->RunModal();
  EXPECT_EQ(dialog->GetResponse(), TermsDialog::kCancel);
}

TEST(ResourceDialog, WithoutARootItStillHasItsSheetAndReleasesItsView) {
  // The first report is about the layout, whose view is a row. The second comes from changing o,
  // which is an output of the sheet and not an interface cell, so the change is reported and does
  // not throw.
  const ExpectedReports expected{"not a dialog", "Variable not found: o"};
  auto dialog = MakeRef<TermsDialog>("rootless");
  dialog->RunModal();
  dialog->ChangeVariable("agreed"_name, true);
  dialog->ChangeVariable("o"_name, false);
  EXPECT_EQ(dialog->LookupVariable("agreed"_name), true);
  // The resource holds the five characters of "bytes". Names have to match in full: "logo" does
  // not find logo.small.png and gives an empty result.
  EXPECT_EQ(dialog->ProvideResource("logo.small.png"_name).size(), 5U);
  EXPECT_TRUE(dialog->ProvideResource("logo"_name).empty());

  const ViewHandle view = dialog->GetViewHandle();
  ASSERT_TRUE(view.Lock());
  dialog.reset();
  EXPECT_FALSE(view.Lock());
}

TEST(ResourceDialog, AViewThatReplacedTheFirstGoesWithItToo) {
  auto dialog = MakeRef<TermsDialog>();
  std::istringstream layout(LayoutScript("ok_row();"));
  // Parsing through the dialog a second time, with its own sheet, gives it another view. Dropping
  // the dialog must release this one and not just the view it was constructed with.
  const ViewHandle view(dialog->ParseLumoScript(layout, dialog->GetSheet(), nullptr));
  dialog.reset();
  EXPECT_FALSE(view.Lock());
}

TEST(ResourceDialog, WithoutAResourceManagerThereIsNoLayout) {
  const ExpectedReports expected{"The dialog has no resource manager to read its scripts."};
  const auto error = ErrorText<std::runtime_error>([] { MakeRef<TermsDialog>("terms", nullptr); });
  EXPECT_TRUE(error.starts_with("layout specifier required")) << error;
}

}  // namespace

/*
 * Checks playground sections that build a view from a layout script: one found through the
 * registry, several fed from scripts in memory, and one for each sample file in the source tree.
 * Apart from the registry test, each test makes a section, calls PopulateView and checks what came
 * of it, such as the children of the panel view and of the container, or the view behind GetView.
 * View handles do not keep a view alive, so a Lock that fails shows that the view is gone.
 * Sections are reference counted and live as long as an intrusive_ptr holds them.
 */
#include <qelvesklumo/dialogs/VantorPlayground_LumoLayoutSection.h>

#include <examples/playground/SampleSection.h>
#include <qelcore/utility/OpenURL.h>
#include <qelui/controls/UI_HotTextButton.h>
#include <qelvesklumo/dialogs/hosts/SectionRegistry.h>
#include <qelvesklumo/view/UI_LumoSubViewContainer.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/MemoryResources.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using namespace test_support;
using qelvesklumo::uiplayground::VantorPlayground_LumoLayoutSection;
using qelvesklumo::uiplayground::VantorPlayground_LumoSection;

// The explicit length of 97 keeps the zero byte inside the first string, since a std::string made
// from the bare literal would end there. It covers 69 characters of script, the zero byte, 26
// characters that are no script, and the literal's own terminator.
const MemoryResources kResources{
    {u"buttons.lumo", std::string("layout l { view subview() { button(identifier: 'go', name: "
                                  "'Go'); } }\0 and then no script at all",
                                  97)},
    {u"rootless.lumo", "layout l { view row() { button(identifier: 'go', name: 'Go'); } }"},
    {u"broken.lumo", "layout l { view subview() { button(name: ) } }"},
};

// A section whose layouts come from memory.
class MemorySection final : public VantorPlayground_LumoSection {
 public:
  // The id selects the script: "buttons" reads buttons.lumo from kResources, and an id without an
  // entry there makes PopulateView throw.
  explicit MemorySection(const char* id) : VantorPlayground_LumoSection(id) {}
  const qelui::utility::ResourceManager* GetLocalResourceManager() const override {
    return &kResources;
  }
};

// Answers every address, and remembers them.
class RecordedURLs {
 public:
  // The opener captures this, so the object must stay where it was made until the destructor puts
  // the previous opener back. mOpened is declared before mPrevious and so is already constructed
  // when the opener is installed.
  RecordedURLs()
      : mPrevious(qelcore::utility::SetURLOpener([this](const qelcore::UTF16String& url) {
          mOpened.push_back(url);
          return true;
        })) {}
  ~RecordedURLs() { qelcore::utility::SetURLOpener(std::move(mPrevious)); }

  std::vector<qelcore::UTF16String> mOpened;

 private:
  qelcore::utility::URLOpener mPrevious;
};

TEST(PlaygroundSections, TheLibraryOffersItsSampleToEveryPlayground) {
  const auto model = qelui::uiplayground::SectionRegistry::Get().BuildModel();
  const auto& sections = model->GetSections();
  // Searches by type, so the test does not depend on how many sections are registered or in what
  // order.
  const auto found = std::find_if(sections.begin(), sections.end(), [](const auto& section) {
    return dynamic_cast<VantorPlayground_LumoLayoutSection*>(section.get()) != nullptr;
  });
  ASSERT_NE(found, sections.end());
  const auto& section = **found;
  EXPECT_EQ(section.GetSectionName(), u"qelvesklumo Layout Sample");
  EXPECT_EQ(section.GetSectionKind(), u"lumo layout");
  EXPECT_TRUE(section.UsesSlowControls());
  EXPECT_FALSE(MemorySection("buttons").UsesSlowControls());
}

TEST(PlaygroundSections, TheSampleShowsItsLayoutAndItsLinkOpensTheDocumentation) {
  const RecordedURLs urls;
  HostWindow window({500, 300});
  boost::intrusive_ptr<qelui::ui::UI_Node> link;
  {
    // The inner block ends the section's life while the outer link pointer keeps the button. The
    // panel is taken out of the window first, so the window does not hold on to it.
    const boost::intrusive_ptr<VantorPlayground_LumoLayoutSection> section(
        new VantorPlayground_LumoLayoutSection);
    window.Add(section->GetPanel(), {0, 0, 10, 10});
    section->PopulateView();
    // The panel was added at 10 by 10, so a width above 100 shows that the layout sets the size
    // and not the rectangle given to the window.
    const qelui::RectF32 size = section->GetContainer()->UI_GetLocalRectF(false);
    EXPECT_GT(size.width, 100);
    EXPECT_EQ(section->GetPanelView().UI_GetLocalRectF(true),
              (qelui::RectF32{0, 0, size.width, size.height}));
    ASSERT_TRUE(section->GetUINodePtr("apply"));

    link = section->GetUINodePtr("ID_Documentation_Button");
    Click(*link);
    ASSERT_EQ(urls.mOpened.size(), 1U);
    EXPECT_EQ(urls.mOpened[0], VantorPlayground_LumoLayoutSection::GetDocumentationAddress());
    EXPECT_TRUE(urls.mOpened[0].starts_with(u"file://"));
    window.View().ChildRemove(section->GetPanel());
  }
  // The link may outlive the section, and then leads nowhere.
  dynamic_cast<qelui::controls::UI_HotTextButton&>(*link).SendValueChangedMessage();
  EXPECT_EQ(urls.mOpened.size(), 1U);
}

TEST(PlaygroundSections, EachPopulateBuildsTheViewAfreshFromTheResourceUpToAZeroByte) {
  const boost::intrusive_ptr<MemorySection> section(new MemorySection("buttons"));
  EXPECT_FALSE(section->GetUINodePtr("go"));
  section->PopulateView();
  const qelvesklumo::ViewHandle first = section->GetView();
  ASSERT_TRUE(first.Lock());
  ASSERT_TRUE(section->GetUINodePtr("go"));

  // The second call must replace the first view. The old handle no longer locks, and the child
  // counts stay at 1, where a container left behind would make them 2.
  section->PopulateView();
  EXPECT_FALSE(first.Lock());
  EXPECT_TRUE(section->GetView().Lock());
  EXPECT_EQ(section->GetPanelView().ChildCount(), 1U);
  EXPECT_EQ(section->GetContainer()->ChildCount(), 1U);
}

TEST(PlaygroundSections, ALayoutWithoutARootLeavesAnEmptySection) {
  const boost::intrusive_ptr<MemorySection> section(new MemorySection("rootless"));
  section->PopulateView();
  EXPECT_FALSE(section->GetView().Lock());
  EXPECT_EQ(section->GetPanelView().ChildCount(), 1U);
  EXPECT_EQ(section->GetContainer()->ChildCount(), 0U);
  EXPECT_FALSE(section->GetContainer()->GetViewHandle().Lock());
}

TEST(PlaygroundSections, AnErrorInTheLayoutLeavesTheNewContainerAndNoView) {
  // "broken" fails because its script has a name without a value, "missing" because kResources has
  // no such entry. The container is in the panel by the time either error is thrown, hence the one
  // child.
  for (const char* id : {"broken", "missing"}) {
    SCOPED_TRACE(id);
    const boost::intrusive_ptr<MemorySection> section(new MemorySection(id));
    EXPECT_THROW(section->PopulateView(), std::runtime_error);
    EXPECT_EQ(section->GetPanelView().ChildCount(), 1U);
    EXPECT_FALSE(section->GetView().Lock());
  }
}

// Every sample of the documentation and the examples opens in the playground, with its model.
TEST(PlaygroundSections, EverySampleLayoutOpens) {
  const std::vector<std::filesystem::path> layouts =
      FindSampleLayouts({SOURCE_DIR "/docs", SOURCE_DIR "/examples"});
  // Without a minimum count, a wrong folder would give an empty list and the loop would pass
  // without testing a single layout.
  ASSERT_GE(layouts.size(), 10U);
  for (const std::filesystem::path& layout : layouts) {
    SCOPED_TRACE(layout.string());
    std::ifstream file(layout);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // Tells dialogs from other views by their text: "view dialog(name: ...)" matches and "view
    // subview()" does not.
    const bool dialog = std::regex_search(text, std::regex(R"(view\s+dialog\s*\()"));

    const boost::intrusive_ptr<SampleSection> section(new SampleSection(layout, "sample"));
    bool shown = false;
    if (dialog) {
      // PopulateView does not return while a dialog is open, so the action that closes it has to
      // be in place beforehand. It notes whether there is a root before Release, because
      // afterwards there would be no view left to ask.
      const WhenModal user([&] {
        shown = section->GetView().GetRoot() != nullptr;
        section->GetView().Release();
      });
      section->PopulateView();
    } else {
      section->PopulateView();
      shown = section->GetView().GetRoot() && section->GetContainer()->ChildCount() == 1;
    }
    EXPECT_TRUE(shown);
  }
}

}  // namespace

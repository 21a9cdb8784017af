#include <qelui/controls/UI_ButtonBar.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/UserActions.h>

namespace qelui::controls {
namespace {

using namespace test_support;

template <typename Group, typename... Arguments>
bool JoinAsGroup(const char* name, Arguments... arguments) {
  return JoinControlContract<Group>({
      .name = name,
      .make =
          [=] {
            boost::intrusive_ptr group = new Group(arguments...);
            group->UI_SetAccessibleName(u"Choices");
            return group;
          },
      .set = [](Group& group) { group.ChildPushBack(new ui::UI_SubView); },
      .size = PointF32{80, 40},
  });
}

const bool kContracts[] = {
    JoinAsGroup<UI_RadioGroup>("RadioGroup", true),
    JoinAsGroup<UI_ButtonGroup>("ButtonGroup", 20.0F, 20.0F, true),
    JoinControlContract<UI_ButtonBar>({
        .name = "ButtonBar",
        .make =
            [] {
              boost::intrusive_ptr bar = new UI_ButtonBar({});
              bar->UI_ProcessStringAndSetMnemonic(u"Side");
              bar->AddTextButton(u"Left");
              bar->AddTextButton(u"Right, gently");
              return bar;
            },
        .set = [](UI_ButtonBar& bar) { bar.Select(1); },
        .edit = [](UI_ButtonBar& bar) { Click(bar); },
        .editByKeyboard = [] { PressKey(Qt::Key_Right); },
        .showsText = true,
    }),
};

}  // namespace
}  // namespace qelui::controls

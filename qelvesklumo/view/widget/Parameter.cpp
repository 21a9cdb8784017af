#include <qelvesklumo/view/widget/Parameter.h>

#include <cmath>
#include <sstream>

namespace qelvesklumo {
namespace {

using enum ParameterType;

constexpr ParameterInfo kCommonParameters[] = {
    {"bind"_name, kName, kNoDefault, "The interface cell that the widget shows and sets."},
    {"bind_view"_name, kName, kNoDefault, "A cell that it only shows; this may be an output."},
    {"bind_controller"_name, kName, kNoDefault, "A cell that it only sets."},
    {"touch"_name, kCells, kNoDefault, "Cells that count as just edited whenever this one is."},
    {"name"_name, kText, kNoDefault, "The widget's own text, or a cell that the text follows."},
    {"label"_name, kText, kNoDefault, "A label at the left."},
    {"alt"_name, kString, kNoDefault, "The tooltip."},
    {"dialog_resize"_name, kName, kNoDefault,
     "Whether a text from a cell lays the view out again."},
    {"width"_name, kPixels, kNoDefault, "Usually the least width, without the label."},
    {"height"_name, kPixels, kNoDefault, "Usually the least height."},
    {"component_size"_name, kString, "small", "'medium' is larger."},
    {"theme_font_size"_name, kName, "large"_name, "The ordinary font, @small or @title."},
    {"font_size"_name, kNumber, kNoDefault, "The size of the font in pixels."},
    {"scale"_name, kNumber, 1.0, "Enlarges the control, without making room for it."},
    {"indentSteps"_name, kNumber, 0.0,
     "Under the Vantor policy, indents by that many check boxes."},
    {"layout_theme"_name, kName, kNoDefault, "The theme of the whole view, from this widget on."},
    {"wants_focus"_name, kBoolean, true, "Whether the widget takes the keyboard."},
    {"set_default_focus"_name, kBoolean, false, "It has the focus when the view opens."},
    {"value_hover"_name, kAny, kNoDefault,
     "Is set into the cell hover while the pointer is over it."},
    {"identifier"_name, kString, kNoDefault, "The name by which the host finds the control."},
    {"parameters"_name, kDictionary, kNoDefault, "Further keys, which win over those beside it."},
    {"condition"_name, kBoolean, true, "With false the widget is not made."},
    {"betafeature"_name, kString, kNoDefault, "Made only if the host has enabled that feature."},
    {"betafeature_off"_name, kString, kNoDefault, "Made only if the host has not."},
    {"image"_name, kImage, kNoDefault, "A picture, for the widgets that show one."},
    {"is_image_label"_name, kBoolean, false, "The text of label names a picture."},
    {"fit_image_size"_name, kBoolean, true, "Shrinks a picture that is too large."},
    {"theme_name"_name, kString, kNoDefault, "The theme of the control."},
    {"leftSpace"_name, kPixels, 0.0, "Under the Vantor policy, room at the left."},
    {"topSpace"_name, kPixels, 0.0, "Under the Vantor policy, room above."},
    {"layoutChildren"_name, kBoolean, false,
     "Under the Vantor policy, the control lays out its own."},
    {"bindLeft"_name, kBoolean, false,
     "Under the Vantor policy, keeps the left edge to the parent's."},
    {"bindTop"_name, kBoolean, false,
     "Under the Vantor policy, keeps the top edge to the parent's."},
    {"bindRight"_name, kBoolean, false, "Under the Vantor policy, keeps the right edge."},
    {"bindBottom"_name, kBoolean, false, "Under the Vantor policy, keeps the bottom edge."},
    {"centerHorizontal"_name, kBoolean, false, "Under the Vantor policy, centres it across."},
    {"centerVertical"_name, kBoolean, false, "Under the Vantor policy, centres it down."},
    {"commit_button"_name, kBoolean, false, "Sized and drawn as the button that ends a dialog."},
    {"commit_appearance"_name, kBoolean, false, "Drawn as the button that ends a dialog."},
    {"tab_weight"_name, kNumber, 0.0, "Where a button comes in the order of Tab."},
};

constexpr ParameterInfo kLayoutParameters[] = {
    {"placement"_name, kName, kNoDefault, "How the children are arranged."},
    {"spacing"_name, kAny, kNoDefault, "The gap between children."},
    {"margin"_name, kAny, kNoDefault, "The room inside the container's edges."},
    {"child_horizontal"_name, kName, kNoDefault, "The alignment of children that have none."},
    {"child_vertical"_name, kName, kNoDefault, "The same, downward."},
    {"reverse"_name, kBoolean, false, "Arranges the children from the last to the first."},
    {"horizontal"_name, kName, kNoDefault, "Where it goes in the room that it gets."},
    {"vertical"_name, kName, kNoDefault, "The same, downward."},
    {"indent"_name, kPixels, 0.0, "Moves it away from the edge."},
    {"guide_mask"_name, kArray, kNoDefault, "Keeps these guides from lining up outside."},
    {"guide_balance"_name, kArray, kNoDefault, "Masks these guides, and spreads them evenly."},
};

}  // namespace

std::string FormatParameterDefault(const ParameterDefault& fallback) {
  struct Format {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(double value) const {
      if (value == std::trunc(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
      }
      std::ostringstream text;
      text.imbue(std::locale::classic());
      text << value;
      return text.str();
    }
    std::string operator()(name_t value) const { return "`@" + std::string(value.view()) + '`'; }
    std::string operator()(std::string_view value) const {
      return "`'" + std::string(value) + "'`";
    }
  };
  return std::visit(Format(), fallback);
}

std::string_view GetParameterTypeName(ParameterType type) {
  switch (type) {
    case kBoolean: return "boolean";
    case kNumber:
    case kPixels: return "number";
    case kString: return "string";
    case kName: return "name";
    case kText: return "string or name";
    case kCells: return "array of names";
    case kArray: return "array";
    case kDictionary: return "dictionary";
    case kImage: return "image";
    case kAny: return "any";
  }
  return "any";
}

ParameterList GetCommonParameters() { return kCommonParameters; }
ParameterList GetLayoutParameters() { return kLayoutParameters; }

}  // namespace qelvesklumo

# The installed headers: what hosts include to do what the library lets them do, and what those
# headers include in turn. Each states its contract at its top and compiles on its own, and
# the examples include no other (scripts/check-package holds all three). Everything else is built
# and used inside. The headers of qelvesklumo/ install as they are named; those of platform/
# install under qelvesklumo/platform/, which the package adds to the include path, so that they
# keep their names too.

set(QELVESKLUMO_PUBLIC_HEADERS
  # The way in: the host interface, the view and the view manager, their lifetimes and settings.
  qelvesklumo/UI_Lumo.h
  qelvesklumo/view/HostSettings.h
  qelvesklumo/view/RegularVisual.h
  qelvesklumo/view/ScriptErrors.h
  qelvesklumo/view/StandardColorManagement.h
  qelvesklumo/view/UI_Lumo.h
  qelvesklumo/view/UI_LumoManager.h
  qelvesklumo/view/UI_QELLumoRoot.h
  qelvesklumo/view/ViewHandle.h
  # The host's switches: the layout theme, the custom settings' keys.
  qelvesklumo/view/Preferences.h
  qelvesklumo/view/UI_LayoutTheme.h
  # Widgets of the host's own: the client adapter and its base, the factory token and the widget
  # node, the view holder, the roots and the helpers that adapters bind, measure and translate with.
  qelvesklumo/UI_LumoNodeAdapters.h
  qelvesklumo/view/DialogQELLumoRoot.h
  qelvesklumo/view/InitialFocus.h
  qelvesklumo/view/UI_LumoDialog.h
  qelvesklumo/view/UI_LumoDialogBase.h
  qelvesklumo/view/UI_LumoSubView.h
  qelvesklumo/view/UI_LumoViewHolder.h
  qelvesklumo/view/UI_QELClientWidgetLumoAdapter.h
  qelvesklumo/view/widget/AdapterConcepts.h
  qelvesklumo/view/widget/AdapterTies.h
  qelvesklumo/view/widget/CellBinding.h
  qelvesklumo/view/widget/CommonParameters.h
  qelvesklumo/view/widget/FactoryToken.h
  qelvesklumo/view/widget/FunctionAdaptors.h
  qelvesklumo/view/widget/LayoutConversion.h
  qelvesklumo/view/widget/ImageLookup.h
  qelvesklumo/view/widget/Localization.h
  qelvesklumo/view/widget/Measuring.h
  qelvesklumo/view/widget/Parameter.h
  qelvesklumo/view/widget/SharedParameters.h
  qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h
  qelvesklumo/view/widget/WidgetDeclaration.h
  qelvesklumo/view/widget/WidgetFactory.h
  qelvesklumo/view/widget/WidgetLabel.h
  qelvesklumo/view/widget/WidgetNode.h
  qelvesklumo/view/widget/WidgetRequest.h
  # Panels that show a view inside a host's own, and the set-up call of a list's rows.
  qelvesklumo/view/UI_LumoMultiSubViewContainer.h
  qelvesklumo/view/UI_LumoSubViewContainer.h
  qelvesklumo/controls/UI_ListBoxItemLayoutView.h
  # handle_dialog and the ready-made dialogs, the playground's sections and the skins' registration.
  qelvesklumo/ModuleInfo.h
  qelvesklumo/dialogs/HandleDialog.h
  qelvesklumo/view/HandleDialog.h
  qelvesklumo/dialogs/UI_OptionalVeskDialog.h
  qelvesklumo/dialogs/VantorPlayground_LumoSection.h
  qelvesklumo/dialogs/VisualShortcutsDialog.h
  # The toolkit's application hosts that those stand on: the playground's registry and the shortcuts'
  # editor.
  qelvesklumo/dialogs/hosts/SectionBase.h
  qelvesklumo/dialogs/hosts/SectionRegistry.h
  qelvesklumo/dialogs/hosts/ShortcutTable.h
  qelvesklumo/dialogs/hosts/UI_LumoScriptLoader.h
  qelvesklumo/dialogs/hosts/VisualShortcutsDialog.h
  # What a host places or renders itself: the tool stack, the preview's pixels and the picture
  # that follows the colour management.
  qelvesklumo/controls/PreviewBlit.h
  qelvesklumo/controls/UI_ColorManagedImage.h
  qelvesklumo/controls/ToolStack.h
  # The preset storage.
  qelvesklumo/presets/PresetFile.h
  qelvesklumo/presets/PresetFileSystem.h
  # The canvas interface, which a host that loads the library at run time includes alone.
  qelvesklumo/widgetset/ICanvasWidgetSet.h
  # The standard function packs of the expressions, and the conversions that they call.
  qelvesklumo/utility/StandardFunctionPack.h
  qelvesklumo/utility/Values.h
  qelvesklumo/utility/VirtualMachineUtilities.h
  # The sheet, its connections and its parsers.
  qelvesklumo/library/property_model/connection.hpp
  qelvesklumo/library/property_model/declarations.hpp
  qelvesklumo/library/property_model/sheet.hpp
  qelvesklumo/library/property_model/vesk_callback_suite.hpp
  qelvesklumo/library/property_model/vesk_parser.hpp
  # The sequence model, its keys and its connections to cells, which an assemblage holds.
  qelvesklumo/library/binding/assemblage.hpp
  qelvesklumo/library/binding/behavior.hpp
  qelvesklumo/library/binding/controller.hpp
  qelvesklumo/library/binding/key_handler.hpp
  qelvesklumo/library/binding/keyboard.hpp
  qelvesklumo/library/binding/modifiers.hpp
  qelvesklumo/library/binding/view.hpp
  qelvesklumo/library/binding/visible_change_queue.hpp
  qelvesklumo/library/binding/copy_on_write.hpp
  qelvesklumo/library/binding/sequence_controller.hpp
  qelvesklumo/library/binding/sequence_key.hpp
  qelvesklumo/library/binding/sequence_model.hpp
  qelvesklumo/library/binding/sequence_multiplexer.hpp
  qelvesklumo/library/binding/sequence_view.hpp
  # The expressions: positions, errors, evaluation and the machine with its function packs.
  qelvesklumo/library/expression/function_pack.hpp
  qelvesklumo/library/expression/evaluate.hpp
  qelvesklumo/library/expression/expression_formatter.hpp
  qelvesklumo/library/expression/layout_constants.hpp
  qelvesklumo/library/expression/stream_error.hpp
  qelvesklumo/library/expression/line_position.hpp
  qelvesklumo/library/expression/located_error.hpp
  qelvesklumo/library/expression/virtual_machine.hpp
  # What a widget adapter tells the layout engine, and the lookup that a host's variable callback
  # falls back on.
  qelvesklumo/library/layout/extents.hpp
  qelvesklumo/library/layout/layout_attributes.hpp
  qelvesklumo/library/layout/lumo.hpp
  qelvesklumo/library/layout/lumo_callback_suite.hpp
  qelvesklumo/library/layout/place_data.hpp
  qelvesklumo/library/layout/placeable_fwd.hpp
  qelvesklumo/library/layout/slice.hpp
  # The values, and the routine that translates the texts of `localize`.
  qelvesklumo/library/values/localization.hpp
  qelvesklumo/library/values/any_regular.hpp
  qelvesklumo/library/values/bad_cast.hpp
  qelvesklumo/library/values/bix_cel_format.hpp
  qelvesklumo/library/values/capture_allocator.hpp
  qelvesklumo/library/values/dictionary.hpp
  qelvesklumo/library/values/entity_escape.hpp
  qelvesklumo/library/values/instance_table.hpp
  qelvesklumo/library/values/name.hpp
  qelvesklumo/library/values/poly.hpp
  qelvesklumo/library/values/string.hpp
  qelvesklumo/library/values/to_integer.hpp
  qelvesklumo/library/values/type_info.hpp
  qelvesklumo/library/values/value_types.hpp
  qelvesklumo/library/values/vector.hpp
)

set(QELVESKLUMO_PUBLIC_PLATFORM_HEADERS
  # The export macro, errors, assertions, files, strings and reference counts.
  qelcore/config/ErrorManager.h
  qelcore/config/Export.h
  qelcore/config/InitializerRegistrar.h
  qelcore/config/Localizer.h
  qelcore/debug/Assert.h
  qelcore/filesupport/Dir.h
  qelcore/filesupport/File.h
  qelcore/string/Strings.h
  qelcore/utility/BlockAllocator.h
  qelcore/utility/DeleteOnMainThread.h
  qelcore/utility/Flags.h
  qelcore/utility/ImmutableString.h
  qelcore/utility/RefCountedObject.h
  qelcore/utility/StrictCast.h
  qelcore/utility/WeakPtr.h
  # The host's switches: features, custom settings and the skin generation.
  qelappsupport/feature/Features.h
  qelui/skins/SkinGeneration.h
  qelui/ui/CustomSettings.h
  # The toolkit as a host meets it: handles to its nodes, connections, dialogs' answers and palettes.
  qelui/ui/NodeHandle.h
  qelui/ui/Application.h
  qelui/ui/ColorID.h
  qelui/ui/Connection.h
  qelui/ui/DialogResponse.h
  qelui/ui/ModuleInfo.h
  qelui/ui/Palettes.h
  # The toolkit's nodes, for a host's own widgets and for the controls that views hand out; a few
  # control classes that a host's node factory may derive from.
  qelui/ui/KeyboardEvent.h
  qelui/ui/Layout.h
  qelui/ui/ListenerList.h
  qelui/ui/OS_Dialog.h
  qelui/ui/OS_ViewContainer.h
  qelui/ui/OS_Window.h
  qelui/ui/PointerEvent.h
  qelui/ui/Theme.h
  qelui/ui/ThemeClient.h
  qelui/ui/ToolTips.h
  qelui/ui/UI_Container.h
  qelui/ui/UI_Dialog.h
  qelui/ui/UI_DialogViewContainer.h
  qelui/ui/UI_Node.h
  qelui/ui/UI_SubView.h
  qelui/utility/ModKeys.h
  qelui/controls/ButtonComponents.h
  qelui/controls/ButtonValue.h
  qelui/controls/ControlState.h
  qelui/controls/DefaultImageHandler.h
  qelui/controls/DrawButtonParameters.h
  qelui/controls/ItemModel.h
  qelui/controls/SizedComponent.h
  qelui/controls/UI_Button.h
  qelui/controls/UI_Checkbox.h
  qelui/controls/UI_ControlMessage.h
  qelui/controls/UI_ControlView.h
  qelui/controls/UI_IndicatorButton.h
  qelui/controls/UI_InteractiveControlView.h
  qelui/controls/UI_ListBox.h
  qelui/controls/UI_PictureSupplyMessage.h
  qelui/controls/UI_StaticImage.h
  qelui/controls/UI_StaticText.h
  qelui/controls/UI_TextControlBase.h
  qelui/controls/UI_TitledButton.h
  # Drawing, pictures and resources.
  qelui/paint/Color.h
  qelui/paint/Geometry.h
  qelui/paint/Font.h
  qelui/paint/Image.h
  qelui/paint/Supplier.h
  qelui/paint/Surface.h
  qelui/paint/Visual.h
  qelui/svg/CSSData.h
  qelui/utility/PainterImageResourceCache.h
  qelui/utility/ResourceManager.h
)

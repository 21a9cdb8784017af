# The installed headers: what the examples and the documentation include, and what those headers
# include in turn. Each compiles on its own, and the examples include no other (scripts/check-package
# holds both). Everything else is built and used inside. The headers of qelvesklumo/ install as they
# are named; those of platform/ install under qelvesklumo/platform/, which the package adds to the
# include path, so that they keep their names too.

set(QELVESKLUMO_PUBLIC_HEADERS
  # The way in: the host interface, the view and the view manager, their lifetimes and settings.
  qelvesklumo/UI_Lumo.h
  qelvesklumo/view/HostSettings.h
  qelvesklumo/view/RegularVisual.h
  qelvesklumo/view/ScriptErrors.h
  qelvesklumo/view/StandardColorManagement.h
  qelvesklumo/view/UI_LayoutTheme.h
  qelvesklumo/view/UI_Lumo.h
  qelvesklumo/view/UI_LumoDialogBase.h
  qelvesklumo/view/UI_LumoManager.h
  qelvesklumo/view/UI_LumoSignalCallbackSuite.h
  qelvesklumo/view/UI_LumoSubViewContainer.h
  qelvesklumo/view/UI_QELLumoRoot.h
  qelvesklumo/view/ViewHandle.h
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
  # The controls that a host places itself: the tool stack and the preview.
  qelvesklumo/controls/UI_PreviewPreview.h
  qelvesklumo/controls/UI_ToolStack.h
  # The preset storage.
  qelvesklumo/presets/PresetFile.h
  qelvesklumo/presets/PresetFileSystem.h
  # The canvas interface, which a host that loads the library at run time includes alone.
  qelvesklumo/widgetset/ICanvasWidgetSet.h
  # The standard function packs of the expressions.
  qelvesklumo/utility/StandardFunctionPack.h
  qelvesklumo/utility/Values.h
  # The sheet, its connections and its parsers.
  qelvesklumo/library/property_model/connection.hpp
  qelvesklumo/library/property_model/declarations.hpp
  qelvesklumo/library/property_model/sheet.hpp
  qelvesklumo/library/property_model/vesk_callback_suite.hpp
  qelvesklumo/library/property_model/vesk_parser.hpp
  # The sequence model, its keys and its connections to cells.
  qelvesklumo/library/binding/assemblage.hpp
  qelvesklumo/library/binding/behavior.hpp
  qelvesklumo/library/binding/cell_attachment.hpp
  qelvesklumo/library/binding/controller.hpp
  qelvesklumo/library/binding/copy_on_write.hpp
  qelvesklumo/library/binding/sequence_controller.hpp
  qelvesklumo/library/binding/sequence_key.hpp
  qelvesklumo/library/binding/sequence_model.hpp
  qelvesklumo/library/binding/sequence_model_demultiplexer.hpp
  qelvesklumo/library/binding/sequence_multiplexer.hpp
  qelvesklumo/library/binding/sequence_view.hpp
  qelvesklumo/library/binding/view.hpp
  # The layout engine, as far as a view names it.
  qelvesklumo/library/layout/lumo.hpp
  qelvesklumo/library/layout/placeable_fwd.hpp
  # The expressions: positions, errors, the parser and the machine with its function packs.
  qelvesklumo/library/expression/expression_parser.hpp
  qelvesklumo/library/expression/function_pack.hpp
  qelvesklumo/library/expression/lex_stream.hpp
  qelvesklumo/library/expression/line_position.hpp
  qelvesklumo/library/expression/located_error.hpp
  qelvesklumo/library/expression/operators.hpp
  qelvesklumo/library/expression/tokens.hpp
  qelvesklumo/library/expression/virtual_machine.hpp
  # The values.
  qelvesklumo/library/values/any_regular.hpp
  qelvesklumo/library/values/bad_cast.hpp
  qelvesklumo/library/values/bix_cel_format.hpp
  qelvesklumo/library/values/capture_allocator.hpp
  qelvesklumo/library/values/dictionary.hpp
  qelvesklumo/library/values/format_base.hpp
  qelvesklumo/library/values/instance_table.hpp
  qelvesklumo/library/values/name.hpp
  qelvesklumo/library/values/nesting.hpp
  qelvesklumo/library/values/poly.hpp
  qelvesklumo/library/values/string.hpp
  qelvesklumo/library/values/to_integer.hpp
  qelvesklumo/library/values/type_info.hpp
  qelvesklumo/library/values/value_types.hpp
  qelvesklumo/library/values/value_writer.hpp
  qelvesklumo/library/values/vector.hpp
)

set(QELVESKLUMO_PUBLIC_PLATFORM_HEADERS
  # The export macro, errors, assertions, files, strings and reference counts.
  qelcore/config/ErrorManager.h
  qelcore/config/Export.h
  qelcore/config/InitializerRegistrar.h
  qelcore/debug/Assert.h
  qelcore/filesupport/Dir.h
  qelcore/filesupport/File.h
  qelcore/string/Strings.h
  qelcore/utility/DeleteOnMainThread.h
  qelcore/utility/Flags.h
  qelcore/utility/ImmutableString.h
  qelcore/utility/RefCountedObject.h
  qelcore/utility/StrictCast.h
  qelcore/utility/WeakPtr.h
  # The toolkit's nodes, events, themes and palettes, of which views and controls are made.
  qelui/controls/ControlState.h
  qelui/controls/UI_ControlMessage.h
  qelui/controls/UI_ControlView.h
  qelui/ui/Application.h
  qelui/ui/ColorID.h
  qelui/ui/Connection.h
  qelui/ui/DialogResponse.h
  qelui/ui/EventFilterNode.h
  qelui/ui/InputCapture.h
  qelui/ui/KeyboardEvent.h
  qelui/ui/ListenerList.h
  qelui/ui/ModuleInfo.h
  qelui/ui/OS_Dialog.h
  qelui/ui/OS_ViewContainer.h
  qelui/ui/OS_Window.h
  qelui/ui/Palettes.h
  qelui/ui/PointerEvent.h
  qelui/ui/Theme.h
  qelui/ui/ThemeClient.h
  qelui/ui/ToolTips.h
  qelui/ui/UI_Container.h
  qelui/ui/UI_Dialog.h
  qelui/ui/UI_DialogViewContainer.h
  qelui/ui/UI_Node.h
  qelui/ui/UI_NodeManager.h
  qelui/ui/UI_SubView.h
  # Drawing, pictures and resources.
  qelui/paint/Color.h
  qelui/paint/Geometry.h
  qelui/paint/Image.h
  qelui/paint/Visual.h
  qelui/utility/ModKeys.h
  qelui/utility/PainterImageResourceCache.h
  qelui/utility/ResourceManager.h
)

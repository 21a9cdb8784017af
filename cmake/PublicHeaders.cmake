# The installed headers, at most 80: what the examples and the documentation include, and what
# those headers include in turn. Each states its contract at its top and compiles on its own, and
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
  # What a host places or renders itself: the tool stack and the preview's pixels.
  qelvesklumo/controls/PreviewBlit.h
  qelvesklumo/controls/ToolStack.h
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
  # The sequence model, its keys and its connections to cells, which an assemblage holds.
  qelvesklumo/library/binding/assemblage.hpp
  qelvesklumo/library/binding/copy_on_write.hpp
  qelvesklumo/library/binding/sequence_controller.hpp
  qelvesklumo/library/binding/sequence_key.hpp
  qelvesklumo/library/binding/sequence_model.hpp
  qelvesklumo/library/binding/sequence_multiplexer.hpp
  qelvesklumo/library/binding/sequence_view.hpp
  # The expressions: positions, errors, evaluation and the machine with its function packs.
  qelvesklumo/library/expression/function_pack.hpp
  qelvesklumo/library/expression/evaluate.hpp
  qelvesklumo/library/expression/line_position.hpp
  qelvesklumo/library/expression/located_error.hpp
  qelvesklumo/library/expression/virtual_machine.hpp
  # The values.
  qelvesklumo/library/values/any_regular.hpp
  qelvesklumo/library/values/bad_cast.hpp
  qelvesklumo/library/values/bix_cel_format.hpp
  qelvesklumo/library/values/capture_allocator.hpp
  qelvesklumo/library/values/dictionary.hpp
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
  qelcore/debug/Assert.h
  qelcore/filesupport/Dir.h
  qelcore/filesupport/File.h
  qelcore/string/Strings.h
  qelcore/utility/ImmutableString.h
  qelcore/utility/RefCountedObject.h
  # The toolkit as a host meets it: handles to its nodes, connections, dialogs' answers and palettes.
  qelui/ui/NodeHandle.h
  qelui/ui/Application.h
  qelui/ui/ColorID.h
  qelui/ui/Connection.h
  qelui/ui/DialogResponse.h
  qelui/ui/ModuleInfo.h
  qelui/ui/Palettes.h
  # Drawing, pictures and resources.
  qelui/paint/Color.h
  qelui/paint/Geometry.h
  qelui/paint/Image.h
  qelui/paint/Visual.h
  qelui/utility/PainterImageResourceCache.h
  qelui/utility/ResourceManager.h
)

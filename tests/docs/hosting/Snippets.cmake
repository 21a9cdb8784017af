# Builds the C++ of docs/hosting.md as the page has it, and runs it on the scripts that the page
# shows. The programs run here, through ctest; the rest runs in test_docs (hosting_test.cpp).

set(page "${PROJECT_SOURCE_DIR}/docs/hosting.md")
set(snippets "${CMAKE_CURRENT_BINARY_DIR}/docs/hosting")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${page}")
file(READ "${page}" rest)

# Writes each block of code of the page: the C++ as snippet1.cpp, snippet2.cpp, ... in order, and
# each script under the name of its sheet or layout, as the snippets open it. Files that are as
# they were are left alone, so as not to build again.
include("${PROJECT_SOURCE_DIR}/cmake/MarkdownBlocks.cmake")
set(cpp_count 0)
while(TRUE)
  take_markdown_block(rest "cpp|vesk|lumo" language block)
  if(NOT language)
    break()
  endif()

  if(language STREQUAL "cpp")
    math(EXPR cpp_count "${cpp_count} + 1")
    set(file "snippet${cpp_count}.cpp")
  elseif(block MATCHES "^(sheet|layout)[ \t\n]+([A-Za-z_0-9]+)")
    set(file "${CMAKE_MATCH_2}.${language}")
    string(REPLACE ".vesk" ".vsk" file "${file}")
  else()
    message(FATAL_ERROR "${page}: a ${language} script that names no sheet or layout")
  endif()
  write_if_different("${snippets}/${file}" "${block}")
endwhile()

# What each snippet is: a modal dialog, a panel, a tool stack, a program without Qt, a function
# pack. One more needs its check here.
if(NOT cpp_count EQUAL 5)
  message(FATAL_ERROR "${page} has ${cpp_count} C++ snippets, of which ${CMAKE_CURRENT_LIST_FILE} knows 5.")
endif()

# The programs, each printing what the page says.
add_executable(hosting_modal_dialog "${snippets}/snippet1.cpp" docs/hosting/PressesReturn.cpp)
target_link_libraries(hosting_modal_dialog PRIVATE qelvesklumo Qt6::Widgets Qt6::Test)
add_executable(hosting_headless "${snippets}/snippet4.cpp")
target_link_libraries(hosting_headless PRIVATE tamrel)

# hosting_test PROGRAM PRINTS: runs the program beside the page's scripts.
function(hosting_test program prints)
  add_test(NAME docs.hosting.${program}
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/docs/hosting/prints.sh" "${prints}"
      $<TARGET_FILE:hosting_${program}>
    WORKING_DIRECTORY "${snippets}")
  set_tests_properties(docs.hosting.${program} PROPERTIES
    ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 60)
endfunction()
hosting_test(modal_dialog "Sound: true")
hosting_test(headless "560")

# The panel, the tool stack and the functions, each inside a source of test_docs.
target_sources(test_docs PRIVATE
  docs/hosting/StylePanel.cpp docs/hosting/ToolStack.cpp docs/hosting/Functions.cpp)
target_include_directories(test_docs PRIVATE "${snippets}")
target_compile_definitions(test_docs PRIVATE HOSTING_SNIPPETS="${snippets}")

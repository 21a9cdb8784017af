# How every target of the project is compiled. Nothing here reaches a host that embeds it.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

if(PROJECT_IS_TOP_LEVEL)
  set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
  set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
  set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
  -Wno-missing-field-initializers)
if(QELVESKLUMO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # Misfires inside std::string's operator+.
endif()

# Sets `variable` to the sources in and below the given folders.
function(qelvesklumo_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Adds the object library `name`: the compiled code of one shared library, whose includes are
# written from `include_root`. The remaining arguments are its sources. Its symbols are hidden unless
# declared QELVESKLUMO_API (qelcore/config/Export.h). Exactly one shared library links it in; the
# tests, benchmarks and fuzzers, which reach internals, link it through `name`'s `_internals`
# target instead of that shared library, never both, so that each singleton exists once in a
# process.
function(qelvesklumo_objects name include_root)
  add_library(${name} OBJECT ${ARGN})
  set_target_properties(${name} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${include_root}>")
  target_compile_features(${name} PUBLIC cxx_std_20)
  # A call into Qt or the C library goes through the global offset table directly, rather than
  # through a stub of the procedure linkage table as well: building a view calls into Qt from
  # hundreds of places, and each stub is one more line of code to fetch and one more jump to predict.
  target_compile_options(${name} PRIVATE -fno-semantic-interposition -fno-plt)
endfunction()

# Adds `name`, an interface target that links in the object libraries given and whatever they
# need: what the tests link in place of a shared library.
function(qelvesklumo_internals name)
  add_library(${name} INTERFACE)
  foreach(objects IN LISTS ARGN)
    target_link_libraries(${name} INTERFACE ${objects} $<TARGET_OBJECTS:${objects}>)
  endforeach()
endfunction()

# Adds the shared library `name`, known to hosts as qelvesklumo::`name`, made of the object libraries
# given. It exports only what its public headers mark QELVESKLUMO_API.
function(qelvesklumo_library name)
  add_library(${name} SHARED)
  add_library(qelvesklumo::${name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    INSTALL_RPATH "$ORIGIN")
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_features(${name} PUBLIC cxx_std_20)
endfunction()

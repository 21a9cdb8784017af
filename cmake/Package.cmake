# What `cmake --install` gives: the libraries, their public headers, a CMake package and the
# documentation.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/qelvesklumo")

include(PublicHeaders)
set(platform_include_dir "${CMAKE_INSTALL_INCLUDEDIR}/qelvesklumo/platform")

install(TARGETS tamrel qelvesklumo
  EXPORT qelvesklumoTargets
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" "${platform_include_dir}")

foreach(header IN LISTS QELVESKLUMO_PUBLIC_HEADERS)
  get_filename_component(folder "${header}" DIRECTORY)
  install(FILES "${header}" DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/${folder}")
endforeach()
foreach(header IN LISTS QELVESKLUMO_PUBLIC_PLATFORM_HEADERS)
  get_filename_component(folder "${header}" DIRECTORY)
  install(FILES "platform/${header}" DESTINATION "${platform_include_dir}/${folder}")
endforeach()

# The documentation, which the playground's sample links to.
install(DIRECTORY docs/ DESTINATION "${CMAKE_INSTALL_DOCDIR}")

install(EXPORT qelvesklumoTargets NAMESPACE qelvesklumo:: DESTINATION "${package_dir}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/qelvesklumoConfigVersion.cmake"
  COMPATIBILITY SameMinorVersion)
install(FILES cmake/qelvesklumoConfig.cmake "${PROJECT_BINARY_DIR}/qelvesklumoConfigVersion.cmake"
  DESTINATION "${package_dir}")

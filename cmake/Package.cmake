# What `cmake --install` gives: the libraries, their public headers, a CMake package and the
# documentation.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/qelvesklumo")

install(TARGETS tamrel qelvesklumo
  EXPORT qelvesklumoTargets
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")

# Folders with these names are private: the toolkit's Qt side and the engines' internals.
install(DIRECTORY platform/ qelvesklumo
  DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}"
  FILES_MATCHING REGEX "\\.(h|hpp)$"
  PATTERN "qt" EXCLUDE
  PATTERN "detail" EXCLUDE)

# The documentation, which the playground's sample links to.
install(DIRECTORY docs/ DESTINATION "${CMAKE_INSTALL_DOCDIR}")

install(EXPORT qelvesklumoTargets NAMESPACE qelvesklumo:: DESTINATION "${package_dir}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/qelvesklumoConfigVersion.cmake"
  COMPATIBILITY SameMinorVersion)
install(FILES cmake/qelvesklumoConfig.cmake "${PROJECT_BINARY_DIR}/qelvesklumoConfigVersion.cmake"
  DESTINATION "${package_dir}")

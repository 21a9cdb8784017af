# qelvesklumo::qelvesklumo is the whole library; qelvesklumo::tamrel is the languages and the
# engines alone, and needs no Qt.

include(CMakeFindDependencyMacro)
find_dependency(Boost 1.74)

include("${CMAKE_CURRENT_LIST_DIR}/qelvesklumoTargets.cmake")

# Reading the blocks of code of a page of the documentation, for the builds that compile them as the
# page has them.

# Takes the next fenced block whose language matches `languages` (such as "cpp" or "cpp|vesk") out
# of the text in the variable `text`, and leaves what follows it there. Sets `language` to the
# block's language, or to nothing where no block is left, and `block` to its text.
function(take_markdown_block text languages language block)
  string(REGEX MATCH "\n```(${languages})\n" fence "${${text}}")
  if(NOT fence)
    set(${language} "" PARENT_SCOPE)
    return()
  endif()
  set(found "${CMAKE_MATCH_1}")
  string(FIND "${${text}}" "${fence}" start)
  string(LENGTH "${fence}" skip)
  math(EXPR start "${start} + ${skip}")
  string(SUBSTRING "${${text}}" ${start} -1 rest)
  string(FIND "${rest}" "\n```\n" end)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" 0 ${end} code)
  string(SUBSTRING "${rest}" ${end} -1 rest)
  set(${text} "${rest}" PARENT_SCOPE)
  set(${language} "${found}" PARENT_SCOPE)
  set(${block} "${code}" PARENT_SCOPE)
endfunction()

# Writes `content` to `path` only where it differs from what is there, so as not to build again.
function(write_if_different path content)
  get_filename_component(folder "${path}" DIRECTORY)
  get_filename_component(name "${path}" NAME)
  file(WRITE "${folder}/new/${name}" "${content}")
  file(COPY_FILE "${folder}/new/${name}" "${path}" ONLY_IF_DIFFERENT)
endfunction()

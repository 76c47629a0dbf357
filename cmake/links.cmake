# Points LINK at ORIGINAL and leaves a link that already does alone: configuring a tree in use
# (a test reading its data, a compile reading headers through the links, or another configure
# of the same tree beside it) must never find a link gone for a moment.
function(qlm_link original link)
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL original)
      return()
    endif()
  endif()
  if(EXISTS ${link} OR IS_SYMLINK ${link})
    file(REMOVE_RECURSE ${link})  # a link itself, not what it points to
  endif()
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${original} ${link} RESULT failed SYMBOLIC)
  if(failed)
    # Another configure beside this one may have made the same link first.
    file(READ_SYMLINK ${link} current)
    if(NOT current STREQUAL original)
      message(FATAL_ERROR "Cannot link ${link} to ${original}: ${failed}")
    endif()
  endif()
endfunction()

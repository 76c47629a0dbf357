# The tests and the benchmarks need libraries a packaged build goes without. Each part's
# switch is ON (its library is required), OFF, or AUTO (built when its library is found);
# whatever is left out is named in one line.
set(QLM_LEFT_OUT)

# Sets <switch>_FOUND when the part is to be built.
macro(qlm_optional_part switch part package library)
  set(${switch}_FOUND FALSE)
  if("${${switch}}" STREQUAL "AUTO")
    find_package(${package} QUIET)
    if(${package}_FOUND)
      set(${switch}_FOUND TRUE)
    else()
      list(APPEND QLM_LEFT_OUT "${part} (${library} not found)")
    endif()
  elseif(${switch})
    find_package(${package} REQUIRED)
    set(${switch}_FOUND TRUE)
  else()
    list(APPEND QLM_LEFT_OUT "${part} (${switch}=${${switch}})")
  endif()
endmacro()

function(qlm_report_left_out)
  if(QLM_LEFT_OUT)
    list(JOIN QLM_LEFT_OUT ", " parts)
    message(STATUS "Left out: ${parts}")
  endif()
endfunction()

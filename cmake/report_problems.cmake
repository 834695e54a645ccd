# The end of a source check run as a script: each problem on a line of its own, then the check
# fails with what to do about them.
#   report_problems("<check>" "<advice>" <problems...>)
function(report_problems check advice)
  list(LENGTH ARGN count)
  if(count EQUAL 0)
    return()
  endif()
  foreach(problem IN LISTS ARGN)
    message(NOTICE "${problem}")
  endforeach()
  message(FATAL_ERROR "${check}: ${count} problem(s) above. ${advice}")
endfunction()

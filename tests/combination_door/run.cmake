# The combination window's model is reached only from inside the combination subsystem: no file
# below src/ outside src/combination calls zh_window_model() or includes combination/zh_model.h;
# other subsystems go through the window's inbox (combination/zh_inbox.h). Run with
# -DSOURCE=<repository root>.
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/src/*.h" "${SOURCE}/src/*.cpp")
set(failures "")
foreach(f IN LISTS files)
  if(f MATCHES "^src/combination/")
    continue()
  endif()
  file(STRINGS "${SOURCE}/${f}" hits REGEX "zh_window_model[ \t]*\\(|combination/zh_model\\.h")
  if(hits)
    string(APPEND failures "${f} reaches past the combination window's inbox: ${hits}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "Only the combination subsystem reaches its window's model.")

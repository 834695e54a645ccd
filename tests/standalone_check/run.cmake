# Builds the project here twice: in a unity batch, where a source that lacks an include gets it from
# the source before it and all compiles; then with the standalone check, which must fail and name
# exactly the source and the header that do not compile on their own.
#   cmake -DFIXTURES=<this folder> -DMODULE=<cmake/OrvantaStandaloneCheck.cmake> -DWORK=<scratch> -P run.cmake
file(REMOVE_RECURSE "${WORK}")
function(build_fixture folder result_var text_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FIXTURES} -B ${WORK}/${folder} -G Ninja -DORVANTA_MODULE=${MODULE} ${ARGN}
                  RESULT_VARIABLE configured OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT configured EQUAL 0)
    message(FATAL_ERROR "the fixture did not configure:\n${out}${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/${folder} -- -k 0
                  RESULT_VARIABLE built OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} ${built} PARENT_SCOPE)
  set(${text_var} "${out}${err}" PARENT_SCOPE)
endfunction()

build_fixture(unity result text -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture's unity batch should hide its missing includes:\n${text}")
endif()

build_fixture(alone result text -DORVANTA_STANDALONE_CHECK=ON)
if(result EQUAL 0)
  message(FATAL_ERROR "the standalone check passed a source and a header that lack an include:\n${text}")
endif()
foreach(refused IN ITEMS "src/reads_record.cpp" "standalone_headers/src/names.h.cpp")
  if(NOT text MATCHES "FAILED: [^\n]*${refused}")
    message(FATAL_ERROR "the standalone check did not refuse ${refused}:\n${text}")
  endif()
endforeach()
string(REGEX MATCHALL "FAILED: " failures "${text}")
list(LENGTH failures count)
if(NOT count EQUAL 2)
  message(FATAL_ERROR "the standalone check refused ${count} files, not the 2 planted:\n${text}")
endif()
message(STATUS "the standalone check refuses the source and the header that a unity batch hid")

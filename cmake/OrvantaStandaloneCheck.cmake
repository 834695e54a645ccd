# A build in which every source and every header is compiled on its own, for syntax only. The
# everyday build compiles sources in unity batches, where a source that lacks an include may get it
# from a source before it in the batch; this build finds such a file (scripts/check-standalone.sh).
#
#   orvanta_standalone_check_setup()   right after project(): syntax only, nothing linked
#   orvanta_standalone_check_headers(<folder>... [EXCLUDE <folder>...] [FALLBACK <target>])
#                                       after every target: each header below the folders is
#                                       compiled through a source of its own that includes only it,
#                                       with the flags of the target whose sources sit nearest to it
#                                       (or of the fallback where no folder above it has sources);
#                                       a header that its own .cpp includes first is checked there
#
# Both do nothing unless ORVANTA_STANDALONE_CHECK is on. ORVANTA_STANDALONE_SKIP_FROM may name the
# folder of a batch build of the same tree: a source that opens one of its unity batches was
# compiled there with nothing before it, so it is not compiled again.
option(ORVANTA_STANDALONE_CHECK "Compile each source and header on its own, syntax only, and link nothing" OFF)

macro(orvanta_standalone_check_setup)
  if(ORVANTA_STANDALONE_CHECK)
    set(CMAKE_UNITY_BUILD OFF)
    add_compile_options(-fsyntax-only)
    # No object file is written, so nothing is archived or linked.
    foreach(lang C CXX)
      set(CMAKE_${lang}_ARCHIVE_CREATE "true")
      set(CMAKE_${lang}_ARCHIVE_APPEND "true")
      set(CMAKE_${lang}_ARCHIVE_FINISH "true")
      set(CMAKE_${lang}_LINK_EXECUTABLE "true")
      set(CMAKE_${lang}_CREATE_SHARED_LIBRARY "true")
      set(CMAKE_${lang}_CREATE_SHARED_MODULE "true")
    endforeach()
  endif()
endmacro()

# Every target below `dir`, its subdirectories' included.
function(_orvanta_targets_below dir out)
  get_property(found DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _orvanta_targets_below("${sub}" more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Whether the header's own source (x.h -> x.cpp beside it) includes it before anything else: then
# compiling that source alone compiles the header alone first.
function(_orvanta_first_in_own_source header out_var)
  set(${out_var} FALSE PARENT_SCOPE)
  string(REGEX REPLACE "\\.(h|hpp)$" ".cpp" source "${header}")
  if(NOT EXISTS "${source}")
    return()
  endif()
  file(STRINGS "${source}" first REGEX "^#include " LIMIT_COUNT 1)
  if(first MATCHES "^#include \"([^\"]+)\"")
    string(LENGTH "${CMAKE_MATCH_1}" length)
    string(LENGTH "${header}" header_length)
    math(EXPR start "${header_length} - ${length} - 1")
    if(start GREATER_EQUAL 0)
      string(SUBSTRING "${header}" ${start} -1 tail)
      if(tail STREQUAL "/${CMAKE_MATCH_1}")
        set(${out_var} TRUE PARENT_SCOPE)
      endif()
    endif()
  endif()
endfunction()

# Marks the sources that open a unity batch of the batch build in ORVANTA_STANDALONE_SKIP_FROM as
# not to be compiled, for the targets of the current folder: only batches compiled there, after the
# last change of the batch and of its opening source (scripts/check-standalone.sh brings that build
# up to date first).
function(_orvanta_skip_batch_openers)
  if(NOT ORVANTA_STANDALONE_SKIP_FROM)
    return()
  endif()
  file(GLOB_RECURSE batches "${ORVANTA_STANDALONE_SKIP_FROM}/*unity_*.cxx")
  list(FILTER batches INCLUDE REGEX "/Unity/unity_[0-9]+_cxx\\.cxx$")
  foreach(batch IN LISTS batches)
    if(NOT EXISTS "${batch}.o" OR "${batch}" IS_NEWER_THAN "${batch}.o")
      continue()
    endif()
    file(STRINGS "${batch}" first REGEX "^#include \"" LIMIT_COUNT 1)
    if(first MATCHES "^#include \"([^\"]+)\"")
      get_filename_component(batch_folder "${batch}" DIRECTORY)
      get_filename_component(opener "${CMAKE_MATCH_1}" ABSOLUTE BASE_DIR "${batch_folder}")
      if(NOT "${opener}" IS_NEWER_THAN "${batch}.o")
        set_source_files_properties("${opener}" PROPERTIES HEADER_FILE_ONLY ON)
      endif()
    endif()
  endforeach()
endfunction()

function(orvanta_standalone_check_headers)
  if(NOT ORVANTA_STANDALONE_CHECK)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "FALLBACK" "EXCLUDE")
  # The folder of each compiled source -> the first target that compiles a source there.
  _orvanta_targets_below("${CMAKE_SOURCE_DIR}" targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    # The sources include no moc output, so a syntax check needs none.
    set_target_properties(${target} PROPERTIES AUTOMOC OFF)
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.(cpp|cc|c)$")
        continue()
      endif()
      get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${target_dir}")
      get_filename_component(folder "${source}" DIRECTORY)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      if(NOT DEFINED owner_${key})
        set(owner_${key} ${target})
      endif()
    endforeach()
  endforeach()

  _orvanta_skip_batch_openers()

  set(headers "")
  foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.h" "${folder}/*.hpp")
    list(APPEND headers ${found})
  endforeach()
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(FILTER headers EXCLUDE REGEX "^${excluded}/")
  endforeach()

  set(owners "")
  foreach(header IN LISTS headers)
    _orvanta_first_in_own_source("${header}" covered)
    if(covered)
      continue()
    endif()
    # The nearest folder at or above the header's own whose sources a target compiles.
    get_filename_component(folder "${header}" DIRECTORY)
    set(owner "")
    while(TRUE)
      string(MAKE_C_IDENTIFIER "${folder}" key)
      if(DEFINED owner_${key})
        set(owner ${owner_${key}})
        break()
      endif()
      get_filename_component(parent "${folder}" DIRECTORY)
      if(parent STREQUAL folder OR NOT parent MATCHES "^${CMAKE_SOURCE_DIR}")
        break()
      endif()
      set(folder "${parent}")
    endwhile()
    if(NOT owner)
      set(owner ${arg_FALLBACK})
    endif()
    if(NOT owner)
      message(FATAL_ERROR "No target compiles a source near ${header}: the header cannot be checked on its own")
    endif()
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${header}")
    set(stub "${CMAKE_BINARY_DIR}/standalone_headers/${relative}.cpp")
    file(CONFIGURE OUTPUT "${stub}" CONTENT "#include \"${header}\"\n")
    list(APPEND stubs_${owner} "${stub}")
    list(APPEND owners ${owner})
  endforeach()
  list(REMOVE_DUPLICATES owners)

  # One object library per owner, with the owner's include folders, definitions, options and
  # linked targets (which bring Qt's and the layers' folders).
  foreach(owner IN LISTS owners)
    add_library(${owner}_headers_alone OBJECT ${stubs_${owner}})
    foreach(property INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS LINK_LIBRARIES)
      get_target_property(value ${owner} ${property})
      if(value)
        set_property(TARGET ${owner}_headers_alone APPEND PROPERTY ${property} ${value})
      endif()
    endforeach()
  endforeach()
endfunction()
